#include "TbSrgbConversion.h"

#include <QCryptographicHash>
#include <QMutex>

#include <lcms2.h>

#include <list>
#include <memory>

namespace {

// Transforms of the last profiles seen: a folder's photos mostly share one or two.
constexpr int CachedTransforms = 8;
// Perceptual, as Little CMS's own tools convert by default; for matrix-shaper profiles it
// is the same as relative colorimetric.
constexpr cmsUInt32Number Intent = INTENT_PERCEPTUAL;
// The same transform runs on several threads at once: no shared one-pixel cache. Alpha is
// carried over only between pictures that have it on both sides (RGB32's is opaque).
constexpr cmsUInt32Number Flags = cmsFLAGS_NOCACHE | cmsFLAGS_COPY_ALPHA;

struct ProfileCloser
{
    void operator()(void *p) const { cmsCloseProfile(p); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter
{
    void operator()(void *t) const { cmsDeleteTransform(t); }
};

struct Transform
{
    QByteArray key;
    std::shared_ptr<void> handle;
    // Converting changes no 8-bit value: the profile is sRGB in all but name.
    bool identity = false;
};

// Little CMS reports a broken profile through its log before it returns null; the null is
// all we need.
void quiet(cmsContext, cmsUInt32Number, const char *) {}

void installQuietLog()
{
    static const bool done = [] {
        cmsSetLogErrorHandler(quiet);
        return true;
    }();
    Q_UNUSED(done);
}

Profile open(const QByteArray &icc)
{
    installQuietLog();
    if (icc.size() < 132)
        return Profile();
    return Profile(cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())));
}

// Every 8-bit value that a ramp of 17 steps per channel reaches comes out unchanged.
bool changesNothing(void *transform, cmsUInt32Number inFormat)
{
    constexpr int Steps = 17;
    const bool grey = T_COLORSPACE(inFormat) == PT_GRAY;
    std::vector<uchar> in;
    for (int r = 0; r < Steps; ++r)
        for (int g = 0; g < (grey ? 1 : Steps); ++g)
            for (int b = 0; b < (grey ? 1 : Steps); ++b) {
                const auto v = [](int i) { return uchar(qMin(255, i * 16)); };
                if (grey)
                    in.push_back(v(r));
                else
                    in.insert(in.end(), {v(b), v(g), v(r), 255});
            }
    const int count = int(grey ? in.size() : in.size() / 4);
    std::vector<uchar> out(size_t(count) * 4, 255);
    cmsDoTransform(transform, in.data(), out.data(), cmsUInt32Number(count));
    for (int i = 0; i < count; ++i) {
        const uchar *o = &out[size_t(i) * 4];
        if (grey) {
            if (o[0] != in[size_t(i)] || o[1] != in[size_t(i)] || o[2] != in[size_t(i)])
                return false;
        } else if (o[0] != in[size_t(i) * 4] || o[1] != in[size_t(i) * 4 + 1] ||
                   o[2] != in[size_t(i) * 4 + 2]) {
            return false;
        }
    }
    return true;
}

QMutex cacheLock;
std::list<Transform> &cache()
{
    static std::list<Transform> list;
    return list;
}

// The transform from the profile to sRGB for pixels of the given Little CMS format, out as
// BGRA bytes (Qt's 32-bit pixels in memory); none when the profile cannot serve.
Transform transformFor(const QByteArray &icc, cmsUInt32Number inFormat,
                       cmsColorSpaceSignature space)
{
    QByteArray key = QCryptographicHash::hash(icc, QCryptographicHash::Sha1);
    key.append(reinterpret_cast<const char *>(&inFormat), sizeof(inFormat));
    {
        QMutexLocker lock(&cacheLock);
        auto &list = cache();
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->key == key) {
                list.splice(list.begin(), list, it);
                return list.front();
            }
        }
    }
    Transform made;
    made.key = key;
    Profile source = open(icc);
    if (!source || cmsGetColorSpace(source.get()) != space)
        return made;
    Profile target(cmsCreate_sRGBProfile());
    void *t = cmsCreateTransform(source.get(), inFormat, target.get(), TYPE_BGRA_8, Intent,
                                 space == cmsSigRgbData ? Flags : cmsFLAGS_NOCACHE);
    if (!t)
        return made;
    made.handle = std::shared_ptr<void>(t, TransformDeleter());
    made.identity = space != cmsSigCmykData && changesNothing(t, inFormat);
    QMutexLocker lock(&cacheLock);
    auto &list = cache();
    list.push_front(made);
    if (int(list.size()) > CachedTransforms)
        list.pop_back();
    return made;
}

void transformRows(void *transform, const QImage &from, QImage &to)
{
    for (int y = 0; y < from.height(); ++y)
        cmsDoTransform(transform, from.constScanLine(y), to.scanLine(y),
                       cmsUInt32Number(from.width()));
}

QByteArray saved(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    QByteArray bytes;
    if (profile && cmsSaveProfileToMem(profile, nullptr, &size) && size > 0) {
        bytes.resize(qsizetype(size));
        if (!cmsSaveProfileToMem(profile, bytes.data(), &size))
            bytes.clear();
    }
    return bytes;
}

} // namespace

quint32 TbSrgbConversion::colourSpaceOf(const QByteArray &icc)
{
    const Profile p = open(icc);
    return p ? quint32(cmsGetColorSpace(p.get())) : 0;
}

bool TbSrgbConversion::isSrgb(const QByteArray &icc)
{
    const Transform t = transformFor(icc, TYPE_BGRA_8, cmsSigRgbData);
    return t.handle && t.identity;
}

TbSrgbConversion::Outcome TbSrgbConversion::toSrgb(QImage &image, const QByteArray &icc)
{
    if (icc.isEmpty() || image.isNull())
        return Ignored;
    const bool grey =
        image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Grayscale16;
    const Transform t = grey ? transformFor(icc, TYPE_GRAY_8, cmsSigGrayData)
                             : transformFor(icc, TYPE_BGRA_8, cmsSigRgbData);
    if (!t.handle)
        return Ignored;
    if (t.identity)
        return AlreadySrgb;

    if (grey) {
        if (image.format() != QImage::Format_Grayscale8)
            image.convertTo(QImage::Format_Grayscale8);
        QImage out(image.size(), QImage::Format_RGB32);
        if (out.isNull())
            return Ignored;
        out.fill(0xFF000000u);
        transformRows(t.handle.get(), image, out);
        image = std::move(out);
        return Converted;
    }
    // Colours are converted on straight, not premultiplied, values.
    const QImage::Format before = image.format();
    if (before == QImage::Format_ARGB32_Premultiplied || image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32);
    else if (before != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    if (image.isNull())
        return Ignored;
    // In place: one row at a time, each pixel read before it is written.
    for (int y = 0; y < image.height(); ++y) {
        uchar *row = image.scanLine(y);
        cmsDoTransform(t.handle.get(), row, row, cmsUInt32Number(image.width()));
    }
    if (before == QImage::Format_ARGB32_Premultiplied)
        image.convertTo(before);
    return Converted;
}

QImage TbSrgbConversion::cmykToSrgb(const uchar *cmyk, int width, int height, qsizetype stride,
                                    bool inverted, const QByteArray &icc)
{
    const Transform t = transformFor(icc, inverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8, cmsSigCmykData);
    if (!t.handle || width <= 0 || height <= 0)
        return QImage();
    QImage out(width, height, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    out.fill(0xFF000000u);
    for (int y = 0; y < height; ++y)
        cmsDoTransform(t.handle.get(), cmyk + stride * y, out.scanLine(y), cmsUInt32Number(width));
    return out;
}

QByteArray TbSrgbConversion::fromPrimaries(const double xy[8], int transfer)
{
    installQuietLog();
    const cmsCIExyY white{xy[6], xy[7], 1.0};
    const cmsCIExyYTRIPLE primaries{{xy[0], xy[1], 1.0}, {xy[2], xy[3], 1.0}, {xy[4], xy[5], 1.0}};
    // Parametric curves of type 4: Y = (aX + b)^g above d, cX below.
    const cmsFloat64Number srgbCurve[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    const cmsFloat64Number bt709Curve[5] = {1.0 / 0.45, 1.0 / 1.099, 0.099 / 1.099, 1.0 / 4.5,
                                            0.081};
    const cmsFloat64Number linear[1] = {1.0};
    const bool bt709 = transfer == 1 || transfer == 6 || transfer == 14 || transfer == 15;
    cmsToneCurve *curve =
        transfer == 8 ? cmsBuildParametricToneCurve(nullptr, 1, linear)
                      : cmsBuildParametricToneCurve(nullptr, 4, bt709 ? bt709Curve : srgbCurve);
    if (!curve)
        return {};
    cmsToneCurve *curves[3] = {curve, curve, curve};
    const Profile p(cmsCreateRGBProfile(&white, &primaries, curves));
    cmsFreeToneCurve(curve);
    return p ? saved(p.get()) : QByteArray();
}

QByteArray TbSrgbConversion::displayP3()
{
    const double xy[8] = {0.680, 0.320, 0.265, 0.690, 0.150, 0.060, 0.3127, 0.3290};
    const QByteArray bare = fromPrimaries(xy, 13);
    const Profile p = open(bare);
    if (!p)
        return {};
    cmsMLU *desc = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(desc, "en", "US", "Display P3");
    cmsWriteTag(p.get(), cmsSigProfileDescriptionTag, desc);
    cmsMLUfree(desc);
    return saved(p.get());
}

QByteArray TbSrgbConversion::srgb()
{
    installQuietLog();
    const Profile p(cmsCreate_sRGBProfile());
    return saved(p.get());
}
