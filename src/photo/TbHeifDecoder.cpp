/*
 * Reads HEIF pictures through libheif: their size, their pixels in sRGB, and their EXIF and XMP
 * metadata. Each public call opens the file anew through open() and releases it on return, so no
 * state passes from one call to the next. read() takes the primary picture's profile, decodes
 * either a stored thumbnail or the primary itself and then converts the colours, while probe()
 * stops at the size. The metadata calls share block(), which looks a block up by its type and
 * content type.
 */
#include "TbHeifDecoder.h"

#include "TbSrgbConversion.h"

#include <QFile>

#include <libheif/heif.h>

#include <memory>
#include <vector>

namespace {

// A metadata block larger than this is not read (an EXIF block holds at most 64 KiB
// in a JPEG; XMP packets run to a few hundred KiB with their padding).
constexpr size_t MaxBlockBytes = 4 * 1024 * 1024;

// These four deleters let unique_ptr hand libheif's objects back through the matching C call, so
// early returns release them too. unique_ptr does not call them for a null pointer.
struct ContextFree
{
    void operator()(heif_context *c) const { heif_context_free(c); }
};
struct HandleFree
{
    void operator()(heif_image_handle *h) const { heif_image_handle_release(h); }
};
struct ImageFree
{
    void operator()(heif_image *i) const { heif_image_release(i); }
};
struct OptionsFree
{
    void operator()(heif_decoding_options *o) const { heif_decoding_options_free(o); }
};
using Context = std::unique_ptr<heif_context, ContextFree>;
using Handle = std::unique_ptr<heif_image_handle, HandleFree>;
using Image = std::unique_ptr<heif_image, ImageFree>;

// A null `primary` means that the file could not be opened. It is declared after `context` and so
// destroyed before it: the handle goes first, then the context it came from.
struct Opened
{
    Context context;
    Handle primary;
    // Set when libheif refused the file for a size beyond its security limits.
    bool beyondLimits = false;
};

Opened open(const QString &path)
{
    Opened o;
    o.context.reset(heif_context_alloc());
    if (!o.context)
        return o;
    const QByteArray name = QFile::encodeName(path);
    heif_error e = heif_context_read_from_file(o.context.get(), name.constData(), nullptr);
    if (e.code == heif_error_Ok) {
        heif_image_handle *h = nullptr;
        e = heif_context_get_primary_image_handle(o.context.get(), &h);
        o.primary.reset(h);
    }
    // `e` holds the error of whichever call ran last, so a refusal at either step counts. An
    // allocation failure counts whatever its subcode, and the security limit whatever its main
    // code; callers then report TooLarge instead of Unreadable.
    o.beyondLimits = e.code == heif_error_Memory_allocation_error ||
                     e.subcode == heif_suberror_Security_limit_exceeded;
    if (e.code != heif_error_Ok)
        o.primary.reset();
    return o;
}

QSize sizeOf(const heif_image_handle *h)
{
    return QSize(heif_image_handle_get_width(h), heif_image_handle_get_height(h));
}

// A profile for coded primaries and curve: none (sRGB) for the BT.709 primaries with the
// sRGB or BT.709 curve, which is what a picture without a profile is taken to be.
QByteArray nclxProfile(const heif_image_handle *h)
{
    heif_color_profile_nclx *nclx = nullptr;
    if (heif_image_handle_get_nclx_color_profile(h, &nclx).code != heif_error_Ok || !nclx)
        return {};
    const int primaries = nclx->color_primaries;
    const int transfer = nclx->transfer_characteristics;
    QByteArray icc;
    if (primaries != heif_color_primaries_ITU_R_BT_709_5 &&
        primaries != heif_color_primaries_unspecified) {
        const double xy[8] = {nclx->color_primary_red_x,   nclx->color_primary_red_y,
                              nclx->color_primary_green_x, nclx->color_primary_green_y,
                              nclx->color_primary_blue_x,  nclx->color_primary_blue_y,
                              nclx->color_primary_white_x, nclx->color_primary_white_y};
        icc = TbSrgbConversion::fromPrimaries(xy, transfer);
    }
    // The struct was allocated for this call and has to be freed here. The profile was built from
    // copies of its values.
    heif_nclx_color_profile_free(nclx);
    return icc;
}

QByteArray iccProfile(const heif_image_handle *h)
{
    switch (heif_image_handle_get_color_profile_type(h)) {
    case heif_color_profile_type_prof:
    case heif_color_profile_type_rICC: {
        const size_t size = heif_image_handle_get_raw_color_profile_size(h);
        // The size comes from the file, so it is checked before a buffer is set aside. The buffer
        // must hold all of it, because the call that fills it is given no length.
        if (size == 0 || size > MaxBlockBytes)
            return {};
        QByteArray icc(qsizetype(size), Qt::Uninitialized);
        if (heif_image_handle_get_raw_color_profile(h, icc.data()).code != heif_error_Ok)
            return {};
        return icc;
    }
    case heif_color_profile_type_nclx:
        return nclxProfile(h);
    default:
        return {};
    }
}

// The picture of a handle at 8 bits per channel, interleaved, as a 32-bit QImage.
QImage decode(const heif_image_handle *h)
{
    // `alpha` decides the layout asked of libheif, the format of the view over it and the format
    // returned. The first two must agree: RGBA takes four bytes a pixel, RGB three.
    const bool alpha = heif_image_handle_has_alpha_channel(h);
    std::unique_ptr<heif_decoding_options, OptionsFree> options(heif_decoding_options_alloc());
    // The views below take one byte per channel, so deeper pictures have to be brought down to 8
    // bits.
    options->convert_hdr_to_8bit = 1;
    heif_image *raw = nullptr;
    const heif_error e = heif_decode_image(
        h, &raw, heif_colorspace_RGB,
        alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get());
    // Taken over before the error is looked at, so that every return below releases it.
    const Image decoded(raw);
    if (e.code != heif_error_Ok || !decoded)
        return QImage();
    int stride = 0;
    const uint8_t *plane =
        heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    const int w = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int hgt = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    if (!plane || w <= 0 || hgt <= 0 || stride <= 0)
        return QImage();
    // The view borrows libheif's pixels. Its rows may be padded, so the stride has to be passed:
    // five RGB pixels fill 15 bytes, but the next row may start later.
    const QImage view(plane, w, hgt, stride,
                      alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // The copy leaves libheif's buffer, which goes with `decoded`.
    return view.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// The smallest stored thumbnail that covers target, if any.
Handle thumbnailCovering(heif_image_handle *primary, const QSize &target)
{
    const int count = heif_image_handle_get_number_of_thumbnails(primary);
    // Without a valid target there is nothing to measure thumbnails against, and read() falls back
    // to the primary picture.
    if (count <= 0 || !target.isValid())
        return Handle();
    std::vector<heif_item_id> ids(static_cast<size_t>(count));
    heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), count);
    Handle best;
    for (const heif_item_id id : ids) {
        heif_image_handle *t = nullptr;
        if (heif_image_handle_get_thumbnail(primary, id, &t).code != heif_error_Ok)
            continue;
        Handle thumb(t);
        const QSize size = sizeOf(thumb.get());
        const QSize shown = target.scaled(size, Qt::KeepAspectRatio);
        // A thumbnail is passed over only when both sides fall short. For a target of 200 x 150,
        // one of 160 x 120 is dropped, while 200 x 149 stays.
        if (size.width() < target.width() && size.height() < target.height())
            continue;
        if (shown.isEmpty())
            continue;
        // Width alone decides which is smallest, and of equal widths the first listed stays. A
        // thumbnail not kept is released at the end of its round.
        if (!best || size.width() < sizeOf(best.get()).width())
            best = std::move(thumb);
    }
    return best;
}

// Returns the first block that fits and can be read; an empty, oversized or failing one is skipped
// and the next one tried. A null contentType accepts whatever content type the block has.
QByteArray block(const QString &path, const char *type, const char *contentType)
{
    const Opened o = open(path);
    if (!o.primary)
        return {};
    const int count = heif_image_handle_get_number_of_metadata_blocks(o.primary.get(), type);
    if (count <= 0)
        return {};
    std::vector<heif_item_id> ids(static_cast<size_t>(count));
    heif_image_handle_get_list_of_metadata_block_IDs(o.primary.get(), type, ids.data(), count);
    for (const heif_item_id id : ids) {
        if (contentType && qstrcmp(heif_image_handle_get_metadata_content_type(o.primary.get(), id),
                                   contentType) != 0)
            continue;
        const size_t size = heif_image_handle_get_metadata_size(o.primary.get(), id);
        if (size == 0 || size > MaxBlockBytes)
            continue;
        QByteArray bytes(qsizetype(size), Qt::Uninitialized);
        if (heif_image_handle_get_metadata(o.primary.get(), id, bytes.data()).code == heif_error_Ok)
            return bytes;
    }
    return {};
}

} // namespace

TbPhoto TbHeifDecoder::probe(const QString &path)
{
    TbPhoto photo;
    const Opened o = open(path);
    if (!o.primary) {
        photo.outcome = o.beyondLimits ? TbPhoto::TooLarge : TbPhoto::Unreadable;
        return photo;
    }
    photo.size = sizeOf(o.primary.get());
    // Nothing is decoded here: Decoded only says that the size is known and fits in memory, and
    // the image is not filled in.
    photo.outcome = photo.size.isEmpty()                    ? TbPhoto::Unreadable
                    : TbPhotoReader::fitsMemory(photo.size) ? TbPhoto::Decoded
                                                            : TbPhoto::TooLarge;
    return photo;
}

TbPhoto TbHeifDecoder::read(const QString &path, const TbPhotoRequest &request)
{
    TbPhoto photo;
    const Opened o = open(path);
    if (!o.primary) {
        photo.outcome = o.beyondLimits ? TbPhoto::TooLarge : TbPhoto::Unreadable;
        return photo;
    }
    // This stays the size of the full picture even when the image returned is a smaller thumbnail.
    photo.size = sizeOf(o.primary.get());
    if (photo.size.isEmpty())
        return photo;
    // Judged by the primary picture even where a thumbnail would do. That keeps the answer in line
    // with probe(), and the fallback to the primary below never meets a picture that is too large.
    if (!TbPhotoReader::fitsMemory(photo.size)) {
        photo.outcome = TbPhoto::TooLarge;
        return photo;
    }
    // A thumbnail carries the primary picture's colours; its own colr, when it has one,
    // says the same.
    const QByteArray icc = iccProfile(o.primary.get());
    const Handle thumb = request.storedThumbnail
                             ? thumbnailCovering(o.primary.get(), request.targetOf(photo.size))
                             : Handle();
    photo.image = decode(thumb ? thumb.get() : o.primary.get());
    // A thumbnail that cannot be decoded does not fail the photo; the primary picture is tried
    // first.
    if (photo.image.isNull() && thumb)
        photo.image = decode(o.primary.get());
    if (photo.image.isNull())
        return photo;
    // Whatever else toSrgb() answers only leaves `converted` false; the photo still counts as
    // decoded.
    photo.converted = TbSrgbConversion::toSrgb(photo.image, icc) == TbSrgbConversion::Converted;
    photo.outcome = TbPhoto::Decoded;
    return photo;
}

QByteArray TbHeifDecoder::exifTiff(const QString &path)
{
    // The block starts with the offset of the TIFF header behind it (normally past
    // "Exif\0\0").
    const QByteArray b = block(path, "Exif", nullptr);
    if (b.size() < 4)
        return {};
    // The offset is stored with its highest byte first and counts from behind these four bytes.
    // With an offset of 6 the TIFF header starts at byte 10.
    const quint32 skip = (quint32(quint8(b[0])) << 24) | (quint32(quint8(b[1])) << 16) |
                         (quint32(quint8(b[2])) << 8) | quint32(quint8(b[3]));
    // At least four bytes are known to be there, so the subtraction cannot wrap. An offset equal
    // to the rest passes and gives an empty array.
    if (skip > quint32(b.size() - 4))
        return {};
    return b.mid(4 + qsizetype(skip));
}

QByteArray TbHeifDecoder::xmpPacket(const QString &path)
{
    // Items of type "mime" can hold other things too, so the content type singles out the XMP
    // packet. No offset stands in front of it, and the bytes are returned as stored.
    return block(path, "mime", "application/rdf+xml");
}
