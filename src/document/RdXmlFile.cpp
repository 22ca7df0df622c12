#include "RdXmlFile.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace {

// A linear pass over the text before the DOM parser sees it: the DOM parser's cost grows
// with the square of the nesting depth and very deep files crash it.
bool plausible(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > RdXmlFile::MaxDepth)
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

bool RdXmlFile::read(const QString &path, qint64 maxBytes, QDomDocument &out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    if (file.size() > maxBytes)
        return false;
    // The size check above does not hold for pipes and special files; read one byte more
    // than allowed to notice those too.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return false;
    return parse(bytes, out);
}

bool RdXmlFile::parse(const QByteArray &bytes, QDomDocument &out)
{
    if (!plausible(bytes))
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
