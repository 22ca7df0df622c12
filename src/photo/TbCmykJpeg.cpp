#include "TbCmykJpeg.h"

#include "TbSrgbConversion.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

struct Failure
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Failure *>(info->err)->jump, 1);
}

void onMessage(j_common_ptr, int) {}

// The decoding proper, with nothing between setjmp and a longjmp that needs destroying:
// the ink buffer belongs to the caller. Returns false when the file is no four-component
// JPEG or breaks off.
bool decodeInks(const QByteArray &file, int shrink, std::vector<uchar> &inks, int &width,
                int &height, bool &inverted)
{
    jpeg_decompress_struct info;
    Failure failure;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = onError;
    failure.manager.emit_message = onMessage;
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(file.constData()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    if (info.num_components != 4 ||
        (info.jpeg_color_space != JCS_CMYK && info.jpeg_color_space != JCS_YCCK)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_CMYK;
    info.scale_num = 1;
    info.scale_denom = unsigned(shrink);
    jpeg_start_decompress(&info);
    width = int(info.output_width);
    height = int(info.output_height);
    // Adobe's programs, the writers of nearly every CMYK JPEG, store the inks inverted and
    // mark the file with their APP14 segment.
    inverted = info.saw_Adobe_marker;
    inks.resize(size_t(width) * size_t(height) * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = inks.data() + size_t(info.output_scanline) * size_t(width) * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage TbCmykJpeg::read(const QByteArray &file, const QByteArray &icc, int shrink)
{
    if (shrink != 1 && shrink != 2 && shrink != 4 && shrink != 8)
        shrink = 1;
    std::vector<uchar> inks;
    int width = 0;
    int height = 0;
    bool inverted = false;
    if (!decodeInks(file, shrink, inks, width, height, inverted) || width <= 0 || height <= 0)
        return QImage();
    return TbSrgbConversion::cmykToSrgb(inks.data(), width, height, qsizetype(width) * 4, inverted,
                                        icc);
}
