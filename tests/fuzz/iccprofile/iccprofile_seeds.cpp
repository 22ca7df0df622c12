// Writes the seed corpus of the colour-profile fuzzer: real profiles (sRGB, Adobe RGB and a
// CMYK profile where their packages are installed, Display P3 built by Little CMS), each on
// its own and carried the way each kind of file carries it, and broken copies of them.
// Usage: iccprofile_seeds FOLDER

#include "SeedFolder.h"
#include "TbSrgbConversion.h"

#include <QFile>
#include <QtEndian>

namespace {

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A JPEG whose profile is split over APP2 segments of at most `piece` bytes.
QByteArray jpeg(const QByteArray &icc, int piece)
{
    QByteArray out("\xFF\xD8", 2);
    const int count = int((icc.size() + piece - 1) / piece);
    for (int i = 0; i < count; ++i) {
        const QByteArray part = icc.mid(qsizetype(i) * piece, piece);
        out += QByteArray("\xFF\xE2", 2);
        const int length = 2 + 14 + int(part.size());
        out += char(length >> 8);
        out += char(length & 0xFF);
        out += QByteArray("ICC_PROFILE\0", 12);
        out += char(i + 1);
        out += char(count);
        out += part;
    }
    return out + QByteArray("\xFF\xDA\x00\x02\xFF\xD9", 6);
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    return be32(quint32(data.size())) + type + data + be32(0);
}

QByteArray png(const QByteArray &icc)
{
    const QByteArray header = be32(2) + be32(2) + QByteArray("\x08\x02\x00\x00\x00", 5);
    const QByteArray iccp = QByteArray("icc\0\0", 5) + qCompress(icc).mid(4);
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) + pngChunk("iCCP", iccp) +
           pngChunk("IDAT", "x") + pngChunk("IEND", {});
}

QByteArray webp(const QByteArray &icc)
{
    QByteArray body = "WEBP";
    body += "VP8X" + le32(10) + QByteArray("\x20\0\0\0\1\0\0\1\0\0", 10);
    body += "ICCP" + le32(quint32(icc.size())) + icc;
    if (icc.size() % 2)
        body += '\0';
    body += "VP8L" + le32(0);
    return "RIFF" + le32(quint32(body.size())) + body;
}

QByteArray tiff(const QByteArray &icc)
{
    // II, one directory at 8 with one entry: tag 34675, UNDEFINED, the profile after it.
    QByteArray out = QByteArray("II*\0", 4) + le32(8);
    out += QByteArray("\x01\x00", 2);
    out += QByteArray("\x73\x87\x07\x00", 4) + le32(quint32(icc.size())) + le32(8 + 2 + 12 + 4);
    out += le32(0);
    return out + icc;
}

QByteArray installed(const char *path)
{
    QFile f(QString::fromLatin1(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    QList<QPair<QString, QByteArray>> seeds;
    const QList<QPair<QString, QByteArray>> profiles{
        {"p3", TbSrgbConversion::displayP3()},
        {"srgb", TbSrgbConversion::srgb()},
        {"adobergb", installed("/usr/share/color/icc/colord/AdobeRGB1998.icc")},
        {"cmyk", installed("/usr/share/color/icc/ghostscript/default_cmyk.icc")},
        {"grey", installed("/usr/share/color/icc/ghostscript/sgray.icc")},
    };
    for (const auto &p : profiles) {
        if (p.second.isEmpty())
            continue;
        seeds.append({p.first, p.second});
        seeds.append({p.first + "-jpeg", jpeg(p.second, p.second.size() > 2000 ? 1000 : 60000)});
        seeds.append({p.first + "-png", png(p.second)});
        seeds.append({p.first + "-webp", webp(p.second)});
        seeds.append({p.first + "-tiff", tiff(p.second)});
        QByteArray cut = p.second;
        cut.truncate(cut.size() / 2);
        seeds.append({p.first + "-cut", cut});
        QByteArray tags = p.second;
        // A tag table entry whose offset points far outside the profile.
        if (tags.size() > 144)
            tags.replace(136, 4, QByteArray("\x7F\xFF\xFF\x00", 4));
        seeds.append({p.first + "-tag-outside", tags});
    }
    return writeSeeds(argc, argv, seeds);
}
