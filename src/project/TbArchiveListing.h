#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

// Reads the archiver's verbose listing of a project file (numeric owners, C.UTF-8 locale,
// the archive's format on the last line) piece by piece as the archiver writes it, and
// decides whether the archive may be unpacked. A project file comes from outside, so it is
// refused as soon as it passes a limit, and only the regular, visible files directly in
// its project folder are taken; links, devices, pipes and anything outside that folder are
// never unpacked.
class TbArchiveListing
{
public:
    // Far beyond any design (a description and a few photos), small enough that neither
    // the disk nor the time it takes to unpack surprises the user.
    static constexpr int MaxEntries = 1000;
    static constexpr qint64 MaxTotalBytes = qint64(2) << 30;
    // The description reader refuses more than this; no need to unpack it first.
    static constexpr qint64 MaxDescriptionBytes = 32 * 1024 * 1024;
    // A line longer than this is not the archiver's.
    static constexpr int MaxLineBytes = 64 * 1024;

    enum class Verdict {
        Reading,        // more listing expected
        Accepted,       // finished: the files below may be unpacked
        TooLarge,       // the entries hold more than MaxTotalBytes
        TooManyEntries, // more than MaxEntries entries
        NotProject,     // no description, folders, or another kind of archive
        Damaged         // a listing line that makes no sense
    };

    struct File
    {
        // The entry's name as the archive stores it, and the file name in the project
        // folder it becomes.
        QByteArray entryName;
        QString fileName;
        qint64 size = 0;
    };

    // Takes the next piece of the listing; false once the archive is refused.
    bool feed(const QByteArray &bytes);
    // The listing is complete; true when the archive is accepted.
    bool finish();

    Verdict verdict() const { return state; }
    bool refused() const { return state != Verdict::Reading && state != Verdict::Accepted; }
    int entryCount() const { return entries; }
    qint64 totalBytes() const { return total; }
    // The files to unpack, in archive order.
    const QList<File> &files() const { return taken; }
    // The archiver's name list (for -T with --null) that selects exactly files().
    QByteArray nameList() const;

private:
    bool takeLine(const QByteArray &line);
    bool refuse(Verdict why);

    Verdict state = Verdict::Reading;
    QByteArray pending;
    QByteArray format;
    int entries = 0;
    qint64 total = 0;
    QList<File> taken;
    QSet<QString> takenNames;
};
