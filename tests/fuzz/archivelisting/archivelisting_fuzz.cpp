// libFuzzer entry point for the archive listing the project opener accepts: every input is
// read as the archiver's verbose listing, once whole and once in pieces of the sizes the
// first byte chooses, as a pipe may deliver it. Besides the sanitizers' checks: both reads
// agree, an accepted listing keeps every limit, and the name list for the archiver
// selects exactly the accepted files and nothing else.

#include "TbArchiveListing.h"

#include <QByteArray>
#include <QSet>

#include <cstdint>
#include <cstdlib>

namespace {

TbArchiveListing::Verdict readWhole(const QByteArray &bytes, TbArchiveListing &listing)
{
    listing.feed(bytes);
    listing.finish();
    return listing.verdict();
}

// Splits the list at its separators and undoes the escapes of pattern characters.
QList<QByteArray> names(const QByteArray &list)
{
    QList<QByteArray> out;
    QByteArray name;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const char c = list.at(i);
        if (c == '\0') {
            out << name;
            name.clear();
        } else if (c == '\\') {
            if (++i >= list.size())
                std::abort();
            name.append(list.at(i));
        } else if (c == '*' || c == '?' || c == '[' || c == ']') {
            std::abort(); // a pattern character left unescaped
        } else {
            name.append(c);
        }
    }
    if (!name.isEmpty())
        std::abort();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int piece = 1 + data[0] % 64;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));

    TbArchiveListing whole;
    const TbArchiveListing::Verdict verdict = readWhole(bytes, whole);
    TbArchiveListing pieces;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        pieces.feed(bytes.mid(at, piece));
    pieces.finish();
    if (pieces.verdict() != verdict || pieces.files().size() != whole.files().size())
        std::abort();
    if (verdict != TbArchiveListing::Verdict::Accepted)
        return 0;

    if (whole.entryCount() > TbArchiveListing::MaxEntries ||
        whole.totalBytes() > TbArchiveListing::MaxTotalBytes)
        std::abort();
    const QList<QByteArray> selected = names(whole.nameList());
    if (selected.size() != whole.files().size())
        std::abort();
    QSet<QString> seen;
    bool described = false;
    for (qsizetype i = 0; i < selected.size(); ++i) {
        const TbArchiveListing::File &f = whole.files().at(i);
        if (selected.at(i) != f.entryName || f.fileName.isEmpty() ||
            f.fileName.contains(QLatin1Char('/')) || f.fileName.startsWith(QLatin1Char('.')) ||
            f.size < 0 || seen.contains(f.fileName))
            std::abort();
        seen.insert(f.fileName);
        described = described || f.fileName == QLatin1String("prjfile.xml");
    }
    if (!described)
        std::abort();
    return 0;
}
