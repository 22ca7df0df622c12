#include "TbArchiveListing.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

const QByteArray FormatPrefix = QByteArrayLiteral("Archive Format: ");
const QByteArray CompressionKey = QByteArrayLiteral(",  Compression: ");
const QByteArray ProjectFolder = QByteArrayLiteral("prj/");
const QString DescriptionName = QStringLiteral("prjfile.xml");

// Compressions the archiver undoes by itself; anything else may hand the file to an
// outside program.
const char *const KnownCompressions[] = {"none", "gzip", "bzip2", "xz", "lzma", "zstd"};

// Walks one listing line.
class LineReader
{
public:
    explicit LineReader(const QByteArray &line)
        : p(line.constData())
        , end(line.constData() + line.size())
    {}

    bool atEnd() const { return p == end; }
    bool skip(char c)
    {
        if (p == end || *p != c)
            return false;
        ++p;
        return true;
    }
    bool spaces()
    {
        const char *start = p;
        while (p != end && *p == ' ')
            ++p;
        return p != start;
    }
    // Decimal digits, at least one; a value past the limit stays at the limit.
    bool number(qint64 &value, qint64 limit = std::numeric_limits<qint64>::max() / 16)
    {
        const char *start = p;
        value = 0;
        while (p != end && *p >= '0' && *p <= '9') {
            value = std::min(limit, value * 10 + (*p - '0'));
            ++p;
        }
        return p != start;
    }
    bool letters(int count)
    {
        for (int i = 0; i < count; ++i, ++p) {
            if (p == end || !((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z')))
                return false;
        }
        return true;
    }
    bool digit()
    {
        if (p == end || *p < '0' || *p > '9')
            return false;
        ++p;
        return true;
    }
    // "%b %e %H:%M" or "%b %e  %Y", as the C locales write them.
    bool date()
    {
        if (!letters(3) || !skip(' '))
            return false;
        if (!skip(' ') && !digit())
            return false;
        if (!digit() || !skip(' '))
            return false;
        qint64 ignored = 0;
        if (skip(' ')) {
            skip('-');
            return number(ignored);
        }
        return digit() && digit() && skip(':') && digit() && digit();
    }
    QByteArray rest() const { return QByteArray(p, end - p); }

private:
    const char *p;
    const char *end;
};

// Undoes the archiver's escapes of unprintable bytes and backslashes.
bool unescape(const QByteArray &text, QByteArray &out)
{
    out.clear();
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c != '\\') {
            out.append(c);
            continue;
        }
        if (++i >= text.size())
            return false;
        switch (text.at(i)) {
        case '\\':
            out.append('\\');
            break;
        case 'a':
            out.append('\a');
            break;
        case 'b':
            out.append('\b');
            break;
        case 'f':
            out.append('\f');
            break;
        case 'n':
            out.append('\n');
            break;
        case 'r':
            out.append('\r');
            break;
        case 't':
            out.append('\t');
            break;
        case 'v':
            out.append('\v');
            break;
        default: {
            if (i + 2 >= text.size())
                return false;
            int value = 0;
            for (int k = 0; k < 3; ++k) {
                const char d = text.at(i + k);
                if (d < '0' || d > '7')
                    return false;
                value = value * 8 + (d - '0');
            }
            if (value > 0xff)
                return false;
            out.append(char(value));
            i += 2;
        }
        }
    }
    return true;
}

QByteArray withoutDotSlash(QByteArray name)
{
    while (name.startsWith("./"))
        name.remove(0, 2);
    return name;
}

// A name the program can hand to the file system and show: valid UTF-8 without control
// characters.
bool usableName(const QByteArray &bytes, QString &name)
{
    name = QString::fromUtf8(bytes);
    if (name.toUtf8() != bytes)
        return false;
    for (const QChar c : std::as_const(name)) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

bool TbArchiveListing::refuse(Verdict why)
{
    state = why;
    pending.clear();
    return false;
}

bool TbArchiveListing::feed(const QByteArray &bytes)
{
    if (state != Verdict::Reading)
        return !refused();
    pending.append(bytes);
    qsizetype from = 0;
    while (true) {
        const qsizetype newline = pending.indexOf('\n', from);
        if (newline < 0)
            break;
        if (!takeLine(pending.mid(from, newline - from)))
            return false;
        from = newline + 1;
    }
    pending.remove(0, from);
    if (pending.size() > MaxLineBytes)
        return refuse(Verdict::Damaged);
    return true;
}

bool TbArchiveListing::takeLine(const QByteArray &line)
{
    // The format line closes the listing.
    if (!format.isEmpty())
        return refuse(Verdict::Damaged);
    if (line.startsWith(FormatPrefix)) {
        format = line.mid(FormatPrefix.size());
        return true;
    }

    // "-rw-r--r--  0 0      0        3000 Dec 15 23:12 ./prj/a.jpg": type and mode, an
    // ACL mark, links, owner, group, size (or device numbers), date and the name.
    if (line.size() < 12)
        return refuse(Verdict::Damaged);
    const char type = line.at(0);
    if (type == '\0' || !std::strchr("-dlhpcbs?", type))
        return refuse(Verdict::Damaged);
    for (int i = 1; i < 10; ++i) {
        if (line.at(i) == ' ')
            return refuse(Verdict::Damaged);
    }
    if ((line.at(10) != ' ' && line.at(10) != '+') || line.at(11) != ' ')
        return refuse(Verdict::Damaged);
    const QByteArray fields = line.mid(12);
    LineReader r(fields);
    qint64 links = 0;
    qint64 owner = 0;
    qint64 group = 0;
    qint64 size = 0;
    if (!r.number(links) || !r.skip(' ') || !r.number(owner) || !r.spaces() || !r.number(group) ||
        !r.spaces() || !r.number(size))
        return refuse(Verdict::Damaged);
    if (type == 'c' || type == 'b') {
        qint64 minor = 0;
        if (!r.skip(',') || !r.number(minor))
            return refuse(Verdict::Damaged);
        size = 0;
    }
    if (!r.skip(' ') || !r.date() || !r.skip(' ') || r.atEnd())
        return refuse(Verdict::Damaged);

    if (++entries > MaxEntries)
        return refuse(Verdict::TooManyEntries);
    total += size;
    if (size > MaxTotalBytes || total > MaxTotalBytes)
        return refuse(Verdict::TooLarge);

    // A link's line goes on with its target, so its name is not told apart; links are
    // never unpacked, whatever their name.
    if (type == 'l' || type == 'h')
        return true;
    QByteArray entryName;
    if (!unescape(r.rest(), entryName))
        return refuse(Verdict::Damaged);
    QByteArray path = withoutDotSlash(entryName);

    if (type == 'd') {
        // The project folder itself may be listed; a design has no folders besides it.
        while (path.endsWith('/'))
            path.chop(1);
        return path == "prj" || refuse(Verdict::NotProject);
    }
    if (!path.startsWith(ProjectFolder))
        return true;
    const QByteArray rest = path.mid(ProjectFolder.size());
    if (rest.isEmpty() || rest.contains('/'))
        return type != '-' || refuse(Verdict::NotProject);
    QString fileName;
    if (type != '-' || rest.startsWith('.') || !usableName(rest, fileName))
        return true;
    // The same name twice: which one the archiver leaves is its own business.
    if (takenNames.contains(fileName))
        return refuse(Verdict::Damaged);
    takenNames.insert(fileName);
    taken.append(File{entryName, fileName, size});
    return true;
}

bool TbArchiveListing::finish()
{
    if (state != Verdict::Reading)
        return !refused();
    if (!pending.isEmpty() || format.isEmpty())
        return refuse(Verdict::Damaged);
    // Only tar archives: other formats the archiver reads (mtree above all) may name
    // files of this computer instead of carrying their own.
    const qsizetype split = format.indexOf(CompressionKey);
    if (split < 0)
        return refuse(Verdict::Damaged);
    const QByteArray kind = format.left(split).toLower();
    const QByteArray compression = format.mid(split + CompressionKey.size());
    if (!kind.contains("tar") && !kind.contains("pax"))
        return refuse(Verdict::NotProject);
    bool known = false;
    for (const char *name : KnownCompressions)
        known = known || compression == name;
    if (!known)
        return refuse(Verdict::NotProject);

    bool described = false;
    for (const File &f : std::as_const(taken)) {
        if (f.fileName == DescriptionName)
            described = f.size <= MaxDescriptionBytes;
    }
    if (!described)
        return refuse(Verdict::NotProject);
    state = Verdict::Accepted;
    return true;
}

QByteArray TbArchiveListing::nameList() const
{
    // The archiver takes listed names as patterns; escape what would widen them.
    QByteArray list;
    for (const File &f : taken) {
        for (const char c : f.entryName) {
            if (c == '\\' || c == '*' || c == '?' || c == '[' || c == ']')
                list.append('\\');
            list.append(c);
        }
        list.append('\0');
    }
    return list;
}
