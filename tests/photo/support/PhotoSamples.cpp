/*
 * Draws a colour chart of 24 flat patches, saves it as picture files in a chosen format, colour
 * profile and orientation, and measures how far two pictures of it differ in colour. make() builds
 * such a file with external programs, or through libheif when a HEIF or AVIF picture is turned,
 * while reference() has Little CMS tools work out the colours to expect and chartDeltaE() compares
 * two decoded pictures. Profiles and stored charts are kept as files in the caller's directory and
 * reused by later calls. Failures come back as null or empty values, with a reason often left in
 * the why string.
 */
#include "PhotoSamples.h"

#include "TbSrgbConversion.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTransform>

#include <cmath>
#include <memory>

#include <lcms2.h>
#include <libheif/heif.h>

namespace PhotoSamples {

namespace {

// The 24 patches of the common colour checker, as sRGB values, row by row.
const QRgb Patches[24] = {
    qRgb(115, 82, 68),   qRgb(194, 150, 130), qRgb(98, 122, 157),  qRgb(87, 108, 67),
    qRgb(133, 128, 177), qRgb(103, 189, 170), qRgb(214, 126, 44),  qRgb(80, 91, 166),
    qRgb(193, 90, 99),   qRgb(94, 60, 108),   qRgb(157, 188, 64),  qRgb(224, 163, 46),
    qRgb(56, 61, 150),   qRgb(70, 148, 73),   qRgb(175, 54, 60),   qRgb(231, 199, 31),
    qRgb(187, 86, 149),  qRgb(8, 133, 161),   qRgb(243, 243, 242), qRgb(200, 200, 200),
    qRgb(160, 160, 160), qRgb(122, 122, 121), qRgb(85, 85, 85),    qRgb(52, 52, 52)};

// Turns clockwise, so 270 means a quarter turn to the left. The fast transformation copies pixels
// without blending, which keeps the patch colours exact.
QImage turned(const QImage &image, int degrees)
{
    return image.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
}

// Gives command-line tools a path to the profile, writing it on first use. An existing file is
// taken as it is, so a change to profile() shows only in a fresh directory. The why pointer must
// be valid, since it is written through on failure.
QString profileFile(const QString &dir, const QString &name, QString *why)
{
    const QString path = QDir(dir).filePath(name + QStringLiteral(".icc"));
    if (QFile::exists(path))
        return path;
    // An empty array stands for an unknown name or a profile that could not be read or built. The
    // QFile is local, so its data is flushed and the file closed before the caller can pass the
    // path to a tool.
    const QByteArray icc = profile(name);
    QFile f(path);
    if (icc.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(icc) != icc.size()) {
        *why = QStringLiteral("no profile %1").arg(name);
        return {};
    }
    return path;
}

// The chart stored under an orientation, as a PPM file (no colour information of its own).
QString storedChart(const QString &dir, int orientation)
{
    // The orientation is part of the file name, so charts for different turns can share one
    // directory.
    const QString path = QDir(dir).filePath(QStringLiteral("chart-%1.ppm").arg(orientation));
    if (!QFile::exists(path))
        stored(chart(), orientation).convertToFormat(QImage::Format_RGB888).save(path, "PPM");
    return path;
}

// A profile whose RGB-to-Lab mapping is a sampled table (A2B0) of Display P3's.
int sampleP3(const cmsUInt16Number in[], cmsUInt16Number out[], void *transform)
{
    // Little CMS calls this once for each grid node; the cargo pointer is the RGB-to-Lab
    // transform. A non-zero return tells it to go on sampling.
    cmsDoTransform(transform, in, out, 1);
    return 1;
}

// Builds a profile that should give nearly the same colours as the Display P3 one but forces a
// reader through its table code. An empty result means the profile could not be serialised.
QByteArray p3AsLut()
{
    const QByteArray p3 = TbSrgbConversion::displayP3();
    cmsHPROFILE matrix = cmsOpenProfileFromMem(p3.constData(), cmsUInt32Number(p3.size()));
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    // Both sides use 16-bit encodings because the table sampler passes 16-bit values; other
    // formats would misread its buffers.
    cmsHTRANSFORM t = cmsCreateTransform(matrix, TYPE_RGB_16, lab, TYPE_Lab_16,
                                         INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    cmsHPROFILE out = cmsCreateProfilePlaceholder(nullptr);
    // The version has to be set before the A2B0 tag is written: Little CMS picks the lutAtoB form
    // for version 4 profiles and an older table type below that.
    cmsSetProfileVersion(out, 4.3);
    cmsSetDeviceClass(out, cmsSigInputClass);
    cmsSetColorSpace(out, cmsSigRgbData);
    cmsSetPCS(out, cmsSigLabData);
    cmsPipeline *pipe = cmsPipelineAlloc(nullptr, 3, 3);
    // 33 grid points on each of three inputs make 33 * 33 * 33 = 35937 nodes, each filled by
    // sampleP3. The transform must therefore live until the sampling is done.
    cmsStage *clut = cmsStageAllocCLut16bit(nullptr, 33, 3, 3, nullptr);
    cmsStageSampleCLut16bit(clut, sampleP3, t, 0);
    // The A-curves, CLUT, B-curves form of an lutAtoB tag; the curves are identities.
    cmsPipelineInsertStage(pipe, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
    // The pipeline owns the stages inserted into it, so clut is released by cmsPipelineFree and
    // must not be freed separately.
    cmsPipelineInsertStage(pipe, cmsAT_END, clut);
    cmsPipelineInsertStage(pipe, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
    cmsWriteTag(out, cmsSigAToB0Tag, pipe);
    cmsWriteTag(out, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsMLU *desc = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(desc, "en", "US", "Display P3 as a table");
    // cmsWriteTag keeps its own copy of the data, which is why the description can be freed before
    // the profile is saved.
    cmsWriteTag(out, cmsSigProfileDescriptionTag, desc);
    cmsMLUfree(desc);
    cmsUInt32Number size = 0;
    QByteArray bytes;
    // The first call, with no buffer, only reports the size needed; the second fills the buffer.
    if (cmsSaveProfileToMem(out, nullptr, &size)) {
        bytes.resize(size);
        cmsSaveProfileToMem(out, bytes.data(), &size);
    }
    cmsPipelineFree(pipe);
    cmsCloseProfile(out);
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsCloseProfile(matrix);
    return bytes;
}

// An EXIF block's TIFF data holding only the orientation tag, big-endian.
QByteArray exifWithOrientation(int orientation)
{
    // The lengths are given explicitly because the data contains zero bytes that would end a C
    // string. These ten bytes are the byte order mark, the offset 8 of the first directory and its
    // entry count of 1.
    QByteArray t("MM\0*\0\0\0\x08\0\x01", 10);
    // Tag 0x0112, type 3 (a 16-bit number), count 1. The value sits at the left of its four-byte
    // field, so orientation 6 becomes 00 06 00 00. The last four zeros say that no further
    // directory follows.
    t += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);
    t += char(0);
    t += char(orientation);
    t += QByteArray(2, '\0');
    t += QByteArray(4, '\0');
    return QByteArray("Exif\0\0", 6) + t;
}

// A HEIF or AVIF file written with libheif's encoder: the only way to a container rotation
// (irot, imir) with the tools of this system.
bool writeHeif(const QString &path, const QImage &picture, const QByteArray &icc, int orientation,
               bool thumbnail, bool avif, QString *why)
{
    std::unique_ptr<heif_context, void (*)(heif_context *)> ctx(heif_context_alloc(),
                                                                heif_context_free);
    heif_encoder *encoder = nullptr;
    if (heif_context_get_encoder_for_format(
            ctx.get(), avif ? heif_compression_AV1 : heif_compression_HEVC, &encoder)
            .code != heif_error_Ok) {
        *why = QStringLiteral("no encoder");
        return false;
    }
    heif_encoder_set_lossy_quality(encoder, 95);
    // Debian's AV1 encoder trips over 4:2:0 and 4:4:4 here; 4:2:2 goes through.
    heif_encoder_set_parameter(encoder, "chroma", avif ? "422" : "444");
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    heif_image *image = nullptr;
    heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                      &image);
    heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    // Rows are copied one at a time because the plane's stride and QImage's padded scan lines may
    // both be longer than width * 3 bytes.
    for (int y = 0; y < rgb.height(); ++y)
        memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    if (!icc.isEmpty())
        heif_image_set_raw_color_profile(image, "prof", icc.constData(), size_t(icc.size()));
    heif_encoding_options *options = heif_encoding_options_alloc();
    // libheif numbers orientations 1 to 8 as EXIF does, so the cast is direct. The picture passed
    // in must already hold the turned pixels; this option only records how to turn them back.
    options->image_orientation = heif_orientation(orientation);
    heif_image_handle *handle = nullptr;
    // From here each step runs only if the one before succeeded, so e keeps the first error while
    // the releases below still run.
    heif_error e = heif_context_encode_image(ctx.get(), image, encoder, options, &handle);
    if (e.code == heif_error_Ok && thumbnail) {
        heif_image_handle *thumb = nullptr;
        e = heif_context_encode_thumbnail(ctx.get(), image, handle, encoder, options, 160, &thumb);
        if (thumb)
            heif_image_handle_release(thumb);
    }
    if (e.code == heif_error_Ok && orientation != 1) {
        // As phones write it: the EXIF block tells the same turn as the container.
        const QByteArray exif = exifWithOrientation(orientation);
        e = heif_context_add_exif_metadata(ctx.get(), handle, exif.constData(), int(exif.size()));
    }
    if (e.code == heif_error_Ok)
        e = heif_context_write_to_file(ctx.get(), QFile::encodeName(path).constData());
    if (handle)
        heif_image_handle_release(handle);
    heif_encoding_options_free(options);
    heif_image_release(image);
    heif_encoder_release(encoder);
    if (e.code != heif_error_Ok)
        *why = QString::fromUtf8(e.message);
    return e.code == heif_error_Ok;
}

// Converts an sRGB colour to CIELAB against the D65 white point; alpha is ignored. The linear
// branch of f keeps black at zero: f(0) is 16/116, and 116 * 16/116 - 16 = 0.
QVector<double> lab(QRgb c)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const double r = linear(qRed(c)), g = linear(qGreen(c)), b = linear(qBlue(c));
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

} // namespace

// Searches the path the same way run() does, so a tool reported here would also fail to start
// there.
QStringList missingTools()
{
    QStringList missing;
    for (const char *t : {"convert", "cwebp", "heif-enc", "exiftool", "tificc", "jpgicc"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(t)).isEmpty())
            missing << QString::fromLatin1(t);
    return missing;
}

// Patch i goes to column i % 6 and row i / 6: patch 8 lands in column 2, row 1. chartDeltaE()
// relies on this same layout.
QImage chart()
{
    QImage image(6 * Patch, 4 * Patch, QImage::Format_RGB32);
    for (int i = 0; i < 24; ++i)
        for (int y = 0; y < Patch; ++y)
            for (int x = 0; x < Patch; ++x)
                image.setPixel((i % 6) * Patch + x, (i / 6) * Patch + y, Patches[i]);
    return image;
}

// Returns the ICC bytes for a short name, or an empty array if the name is unknown or the
// installed file cannot be opened.
QByteArray profile(const QString &name)
{
    auto installed = [](const char *path) {
        QFile f(QString::fromLatin1(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    if (name == QLatin1String("srgb"))
        return installed("/usr/share/color/icc/colord/sRGB.icc");
    if (name == QLatin1String("adobergb"))
        return installed("/usr/share/color/icc/colord/AdobeRGB1998.icc");
    if (name == QLatin1String("prophoto"))
        return installed("/usr/share/color/icc/colord/ProPhotoRGB.icc");
    if (name == QLatin1String("cmyk"))
        return installed("/usr/share/color/icc/ghostscript/default_cmyk.icc");
    if (name == QLatin1String("p3"))
        return TbSrgbConversion::displayP3();
    if (name == QLatin1String("p3-lut"))
        return p3AsLut();
    if (name == QLatin1String("broken")) {
        // A header that claims a profile and a tag table that points nowhere.
        QByteArray b = TbSrgbConversion::displayP3();
        // An ICC header takes 128 bytes and the tag count the next four, so both stay intact and
        // the damage starts in the tag table, at bytes 132, 139, 146 and so on.
        for (qsizetype i = 132; i < b.size(); i += 7)
            b[i] = char(0xA5);
        return b;
    }
    return {};
}

// Applies the inverse of the turn a viewer makes for the EXIF orientation. For 6 the viewer turns
// a quarter clockwise, so the pixels are stored a quarter anticlockwise. Values 5 to 8 swap width
// and height; 1 and unknown values leave the picture alone.
QImage stored(const QImage &upright, int orientation)
{
    switch (orientation) {
    case 2:
        return upright.mirrored(true, false);
    case 3:
        return upright.mirrored(true, true);
    case 4:
        return upright.mirrored(false, true);
    case 5:
        return turned(upright, 270).mirrored(false, true);
    case 6:
        return turned(upright, 270);
    case 7:
        return turned(upright, 270).mirrored(true, false);
    case 8:
        return turned(upright, 90);
    default:
        return upright;
    }
}

// Returns null on failure and a non-null array on success, even if the tool printed nothing.
// Callers must therefore test isNull(), not isEmpty().
QByteArray run(const QString &tool, const QStringList &args, QString *why)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(tool), args);
    // The limit is two minutes. A program that was not found also ends up here, because the wait
    // fails when nothing was started.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *why = QStringLiteral("%1 %2: %3")
                   .arg(tool, args.join(QLatin1Char(' ')),
                        QString::fromLocal8Bit(p.readAllStandardError()));
        return QByteArray();
    }
    QByteArray out = p.readAllStandardOutput();
    // Most of these tools print nothing when they succeed, so empty output is made non-null to
    // keep it apart from failure.
    return out.isNull() ? QByteArray("") : out;
}

QString make(const QString &dir, const QString &name, const QString &kind, const QString &prof,
             int orientation, bool thumbnail, QString *why)
{
    const QString path = QDir(dir).filePath(name);
    const bool heif = kind == QLatin1String("heic") || kind == QLatin1String("avif");
    const QString icc = prof == QLatin1String("none") ? QString() : profileFile(dir, prof, why);
    // An empty icc is normal for "none"; for another name it means that profileFile() failed and
    // has already filled in why.
    if (prof != QLatin1String("none") && icc.isEmpty())
        return {};
    if (heif && orientation != 1) {
        QFile f(icc);
        const QByteArray bytes =
            icc.isEmpty() || !f.open(QIODevice::ReadOnly) ? QByteArray() : f.readAll();
        return writeHeif(path, stored(chart(), orientation), bytes, orientation, thumbnail,
                         kind == QLatin1String("avif"), why)
                   ? path
                   : QString();
    }
    // The PPM source carries no profile, so convert attaches the one given with -profile instead
    // of converting the pixels to it. The same patch numbers thus take on different colours under
    // different profiles.
    const QString source = storedChart(dir, orientation);
    QStringList tagged{source};
    if (!icc.isEmpty())
        tagged << QStringLiteral("-profile") << icc;
    const QString png = path + QStringLiteral(".png");
    if (kind == QLatin1String("jpeg")) {
        // A sampling factor of 1x1 keeps chroma at full resolution, so colours do not bleed across
        // patch edges.
        if (run(QStringLiteral("convert"),
                tagged + QStringList{QStringLiteral("-quality"), QStringLiteral("97"),
                                     QStringLiteral("-sampling-factor"), QStringLiteral("1x1"),
                                     QStringLiteral("jpg:") + path},
                why)
                .isNull())
            return {};
    } else if (kind == QLatin1String("tiff")) {
        if (run(QStringLiteral("convert"),
                tagged + QStringList{QStringLiteral("-compress"), QStringLiteral("lzw"),
                                     QStringLiteral("tiff:") + path},
                why)
                .isNull())
            return {};
    } else {
        if (run(QStringLiteral("convert"), tagged + QStringList{QStringLiteral("png:") + png}, why)
                .isNull())
            return {};
        QStringList args;
        QString tool;
        if (kind == QLatin1String("png")) {
            // QFile::rename refuses to overwrite, so a file left by an earlier call has to go
            // first.
            QFile::remove(path);
            if (!QFile::rename(png, path))
                return {};
            return path;
        } else if (kind == QLatin1String("webp")) {
            tool = QStringLiteral("cwebp");
            args = {QStringLiteral("-quiet"),
                    QStringLiteral("-lossless"),
                    QStringLiteral("-metadata"),
                    QStringLiteral("icc"),
                    png,
                    QStringLiteral("-o"),
                    path};
        } else {
            // Debian's AV1 encoder trips over 4:2:0 and 4:4:4 here; 4:2:2 goes through.
            const bool avif = kind == QLatin1String("avif");
            tool = QStringLiteral("heif-enc");
            args = {QStringLiteral("-q"),
                    QStringLiteral("95"),
                    QStringLiteral("-p"),
                    avif ? QStringLiteral("chroma=422") : QStringLiteral("chroma=444"),
                    png,
                    QStringLiteral("-o"),
                    path};
            if (avif)
                args.prepend(QStringLiteral("-A"));
            // Prepending the value before its switch gives the right order: the list then begins
            // with -t 160.
            if (thumbnail)
                args.prepend(QStringLiteral("160")), args.prepend(QStringLiteral("-t"));
        }
        const bool ok = !run(tool, args, why).isNull();
        QFile::remove(png);
        if (!ok)
            return {};
    }
    // Turned HEIF and AVIF pictures have already returned through writeHeif(). The -n switch makes
    // exiftool take the orientation as a plain number, and -overwrite_original stops it leaving a
    // backup copy.
    if (orientation != 1 &&
        run(QStringLiteral("exiftool"),
            {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-n"),
             QStringLiteral("-Orientation=%1").arg(orientation), path},
            why)
            .isNull())
        return {};
    return path;
}

// Gives the chart as it should look in sRGB once the profile is honoured, or a null image on
// failure. Without a profile the patch values already are sRGB.
QImage reference(const QString &dir, const QString &prof, QString *why)
{
    if (prof == QLatin1String("none"))
        return chart();
    const QString icc = profileFile(dir, prof, why);
    if (icc.isEmpty())
        return {};
    // Unlike the profile and the chart, these two files are made anew on each call. tificc reads
    // the embedded profile and, given no options, converts to sRGB.
    const QString tagged = QDir(dir).filePath(QStringLiteral("tagged-%1.tif").arg(prof));
    const QString ref = QDir(dir).filePath(QStringLiteral("reference-%1.tif").arg(prof));
    if (run(QStringLiteral("convert"),
            {storedChart(dir, 1), QStringLiteral("-profile"), icc,
             QStringLiteral("tiff:") + tagged},
            why)
            .isNull() ||
        run(QStringLiteral("tificc"), {tagged, ref}, why).isNull())
        return {};
    return QImage(ref).convertToFormat(QImage::Format_RGB32);
}

// The straight-line distance in CIELAB (CIE 1976). Black against white gives about 100.
double deltaE(QRgb a, QRgb b)
{
    const QVector<double> p = lab(a), q = lab(b);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                     (p[2] - q[2]) * (p[2] - q[2]));
}

// Expects both pictures upright, since patches are found by position; sizes may differ, so a
// thumbnail can be compared with a full picture. The mean covers 24 * 25 = 600 samples, so a
// single patch off by 24 raises it by only 1.
double chartDeltaE(const QImage &a, const QImage &b)
{
    // A picture that failed to load counts as a huge difference, beyond what two sRGB colours can
    // reach, so a check against an upper limit fails without a separate null test.
    if (a.isNull() || b.isNull())
        return 1000;
    double total = 0;
    int count = 0;
    for (int i = 0; i < 24; ++i) {
        // The middle half of the patch, in each picture's own scale.
        for (int s = 0; s < 5; ++s)
            for (int t = 0; t < 5; ++t) {
                // Offsets run from 0.3 to 0.7 of a patch, away from edges blurred by compression
                // or scaling. For patch 8 and s = 2 this is 2.5 / 6, near x = 250 in a picture 600
                // wide. The largest value, 5.7 / 6, stays below 1, so the pixel lies inside the
                // picture.
                const double fx = ((i % 6) + 0.3 + 0.1 * s) / 6.0;
                const double fy = ((i / 6) + 0.3 + 0.1 * t) / 4.0;
                const QRgb pa = a.pixel(int(fx * a.width()), int(fy * a.height()));
                const QRgb pb = b.pixel(int(fx * b.width()), int(fy * b.height()));
                total += deltaE(pa, pb);
                ++count;
            }
    }
    return total / count;
}

} // namespace PhotoSamples
