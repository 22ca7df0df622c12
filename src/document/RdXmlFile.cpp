#include "RdXmlFile.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 ReadPiece = 64 * 1024;

// Our files use no attributes; a few are let through.
constexpr int MaxAttributes = 64;

bool startsWith(const char *p, const char *end, const char *marker)
{
    const size_t n = std::strlen(marker);
    return size_t(end - p) >= n && std::memcmp(p, marker, n) == 0;
}

// The stream reader compares every attribute of a tag with every other one, so a tag with
// 200,000 attributes takes minutes. Count them first, in one pass over the bytes.
bool fewAttributes(const QByteArray &bytes)
{
    const char *p = bytes.constData();
    const char *const end = p + bytes.size();
    const auto skipPast = [&](const char *marker) {
        const char *found = std::search(p, end, marker, marker + std::strlen(marker));
        p = found == end ? end : found + std::strlen(marker);
    };
    while ((p = std::find(p, end, '<')) != end) {
        if (startsWith(p, end, "<!--")) {
            p += 4;
            skipPast("-->");
        } else if (startsWith(p, end, "<![CDATA[")) {
            skipPast("]]>");
        } else if (startsWith(p, end, "<?")) {
            skipPast("?>");
        } else {
            int attributes = 0;
            char quote = 0;
            for (++p; p != end; ++p) {
                if (quote) {
                    if (*p == quote)
                        quote = 0;
                } else if (*p == '"' || *p == '\'') {
                    quote = *p;
                } else if (*p == '=') {
                    if (++attributes > MaxAttributes)
                        return false;
                } else if (*p == '>') {
                    break;
                }
            }
        }
    }
    return true;
}

// A linear pass over the text before the DOM parser sees it: the DOM parser's cost grows
// with the square of the nesting depth and very deep files crash it.
bool plausible(const QByteArray &bytes, int maxNodes)
{
    if (!fewAttributes(bytes))
        return false;
    QXmlStreamReader reader(bytes);
    int depth = 0;
    qint64 nodes = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (++nodes > maxNodes)
            return false;
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (++depth > RdXmlFile::MaxDepth)
                return false;
            nodes += reader.attributes().size();
            if (nodes > maxNodes)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            // Our files declare no entities; a file that does is not ours.
            if (!reader.entityDeclarations().isEmpty())
                return false;
            break;
        default:
            break;
        }
    }
    return !reader.hasError();
}

} // namespace

bool RdXmlFile::read(const QString &path, qint64 maxBytes, int maxNodes, QDomDocument &out)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes) {
        ::close(fd);
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    // In pieces: one read of the largest allowed size would take that much memory for
    // every file. The file may have grown since it was looked at; reading one byte more
    // than allowed notices.
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size));
    while (bytes.size() <= maxBytes) {
        const QByteArray piece =
            file.read(std::min<qint64>(ReadPiece, maxBytes + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (bytes.size() > maxBytes || file.error() != QFileDevice::NoError)
        return false;
    return parse(bytes, maxNodes, out);
}

bool RdXmlFile::parse(const QByteArray &bytes, int maxNodes, QDomDocument &out)
{
    if (!plausible(bytes, maxNodes))
        return false;
    QDomDocument doc;
    if (!doc.setContent(bytes, true))
        return false;
    out = doc;
    return true;
}

bool RdXmlFile::write(const QString &path, const QDomDocument &doc)
{
    return writeBytes(path, doc.toString(1).toUtf8());
}

bool RdXmlFile::writeBytes(const QString &path, const QByteArray &bytes)
{
    // The new text goes to a temporary file that replaces the old one only when every
    // byte was written; a short write (full disk, size limit) leaves the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
