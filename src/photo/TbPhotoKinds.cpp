/*
 * Decides what kind of photo a file is, either from its name or from its opening bytes. table()
 * holds the suffixes, and ofName(), nameFilters() and, through that, dialogPatterns() work from
 * it, so a suffix added there reaches them all. ofFile() reads a short head and passes it to
 * ofContent(), which tries fixed signatures and leaves ISO media files to heifKindOf(). The two
 * routes do not consult each other, and both answer None when nothing fits.
 */
#include "TbPhotoKinds.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The brands of an ISO base media file ("ftyp" box) that announce a still picture of the
// HEIF family: HEVC-coded (heic, heix, heim, heis), its image sequences, the generic
// image brands, and AV1-coded (avif, avis).
const QByteArray HeifBrands[] = {"heic", "heix", "heim", "heis", "hevc",
                                 "hevx", "mif1", "msf1", "miaf"};
const QByteArray AvifBrands[] = {"avif", "avis"};

// The box's major brand and its compatible brands.
QList<QByteArray> brandsOf(const QByteArray &head)
{
    QList<QByteArray> brands;
    // The major brand sits at 8 and the compatible ones start at 16; the four bytes between are a
    // minor version and are skipped.
    if (head.size() < 16 || head.mid(4, 4) != "ftyp")
        return brands;
    // Each byte goes through quint8 because char may be signed: 0x80 and above would be
    // sign-extended and spoil the higher bytes.
    const quint32 boxSize = (quint32(quint8(head[0])) << 24) | (quint32(quint8(head[1])) << 16) |
                            (quint32(quint8(head[2])) << 8) | quint32(quint8(head[3]));
    brands.append(head.mid(8, 4));
    // A box size of 24 gives compatible brands at 16 and 20; a size below 20 leaves just the major
    // one.
    const qsizetype end = qMin<qsizetype>(head.size(), qsizetype(qMin<quint32>(boxSize, 4096)));
    for (qsizetype at = 16; at + 4 <= end; at += 4)
        brands.append(head.mid(at, 4));
    return brands;
}

TbPhotoKinds::Kind heifKindOf(const QByteArray &head)
{
    const QList<QByteArray> brands = brandsOf(head);
    if (brands.isEmpty())
        return TbPhotoKinds::None;
    // The major brand decides; a file that only lists the generic brands is told apart by
    // the coded ones among its compatible brands.
    for (const QByteArray &b : AvifBrands)
        if (brands.first() == b)
            return TbPhotoKinds::Avif;
    for (const QByteArray &b : HeifBrands)
        if (brands.first() == b && b != "mif1" && b != "msf1" && b != "miaf")
            return TbPhotoKinds::Heif;
    for (const QByteArray &brand : brands) {
        for (const QByteArray &b : AvifBrands)
            if (brand == b)
                return TbPhotoKinds::Avif;
        for (const QByteArray &b : HeifBrands)
            if (brand == b)
                return TbPhotoKinds::Heif;
    }
    // Other ftyp files end here, such as a video with the brands isom and mp42.
    return TbPhotoKinds::None;
}

} // namespace

const QVector<TbPhotoKinds::Entry> &TbPhotoKinds::table()
{
    static const QVector<Entry> kinds{
        {Jpeg, QtPlugin, {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe")}},
        {Png, QtPlugin, {QStringLiteral("png")}},
        {Gif, QtPlugin, {QStringLiteral("gif")}},
        {Bmp, QtPlugin, {QStringLiteral("bmp")}},
        {WebP, QtPlugin, {QStringLiteral("webp")}},
        {Tiff, QtPlugin, {QStringLiteral("tif"), QStringLiteral("tiff")}},
        {Heif, LibHeif, {QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("hif")}},
        {Avif, LibHeif, {QStringLiteral("avif")}},
    };
    return kinds;
}

TbPhotoKinds::Reader TbPhotoKinds::readerOf(Kind kind)
{
    // Does not look in table(), so a new libheif kind must be added here too. None counts as
    // QtPlugin.
    return kind == Heif || kind == Avif ? LibHeif : QtPlugin;
}

TbPhotoKinds::Kind TbPhotoKinds::ofName(const QString &fileName)
{
    // The last dot counts: "a.b.JPG" gives "jpg", and "photo." gives an empty suffix that no entry
    // has.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return None;
    const QString suffix = fileName.mid(dot + 1).toLower();
    for (const Entry &e : table())
        if (e.suffixes.contains(suffix))
            return e.kind;
    return None;
}

TbPhotoKinds::Kind TbPhotoKinds::ofContent(const QByteArray &head)
{
    if (head.startsWith("\xFF\xD8\xFF"))
        return Jpeg;
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return Png;
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return Gif;
    if (head.startsWith("BM") && head.size() >= 14)
        return Bmp;
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return WebP;
    // The length is given because a zero byte would otherwise end the literal early.
    if (head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4)))
        return Tiff;
    return heifKindOf(head);
}

TbPhotoKinds::Kind TbPhotoKinds::ofFile(const QString &path)
{
    QFile file(path);
    // isFile() is asked first, so a named pipe, which could block, is not opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return None;
    // 64 bytes leave room for twelve compatible brands.
    return ofContent(file.read(64));
}

QStringList TbPhotoKinds::nameFilters()
{
    QStringList filters;
    for (const Entry &e : table())
        for (const QString &s : e.suffixes)
            filters.append(QStringLiteral("*.") + s);
    return filters;
}

QString TbPhotoKinds::dialogPatterns()
{
    QStringList patterns;
    for (const QString &f : nameFilters())
        patterns << f << f.toUpper();
    return patterns.join(QLatin1Char(' '));
}
