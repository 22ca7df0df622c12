/*
 * Unpacks a project file into a staging folder of its own beside the project folder, and leaves
 * the files there for the caller to take. One call runs the steps in order: private copy, listing,
 * extraction, final check; each relies on what the one before established, and the first failure
 * ends the run. The work blocks its caller but keeps events flowing, so a cancel, the time limit
 * or a termination request is noticed between chunks or ticks. The steps share the staging folder,
 * the clock, the cancel flag and the progress state, so one object handles one opening at a time.
 */
#include "TbProjectOpener.h"

#include "TbArchiveListing.h"
#include "TbLeftovers.h"
#include "TbPaths.h"
#include "TbProjectArchive.h"
#include "TbTermination.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 Chunk = 1 << 20;
constexpr int TickMs = 50;
// Checked before each piece is added, and each piece is cut to the same size, so the kept text can
// pass this by one piece but an archiver that floods its error output cannot fill the memory.
constexpr int MaxErrorBytes = 64 * 1024;
constexpr int HeadBytes = 512;
// Two tar blocks of 512 bytes, the closing blocks that archiveShape() looks for.
constexpr int TailBytes = 1024;

const QString CopyName = QStringLiteral("prj.save.tar");
const QString NameListName = QStringLiteral("prj.names");

// Looks at the entry itself with lstat, so a symbolic link fails here whatever it points to.
// `size` and `single` are set only when the result is true.
bool regularFile(const QString &path, qint64 &size, bool &single)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    size = st.st_size;
    // More than one link means the same data is also reachable under another name, perhaps outside
    // the staging folder.
    single = st.st_nlink == 1;
    return true;
}

} // namespace

TbProjectOpener::TbProjectOpener(QObject *parent)
    : QObject(parent)
{
    // Quitting while a project opens stops the archiver instead of waiting for it.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &TbProjectOpener::cancel);
}

TbProjectOpener::~TbProjectOpener()
{
    hideProgress();
}

// The path ends in a slash, so a file name can be appended directly. Empty before an opening and
// after a failed one.
QString TbProjectOpener::folder() const
{
    return staging ? staging->filePath(QStringLiteral("prj/")) : QString();
}

// Only marks the wish and wakes the current wait; the loops in copyIn() and runArchiver() see the
// flag and do the stopping. The next unpack() clears it.
void TbProjectOpener::cancel()
{
    cancelled = true;
    if (running)
        running->quit();
}

// Returns false so that a step can fail in one statement. Dropping the staging object deletes the
// folder with everything unpacked so far, so no half-finished project remains.
bool TbProjectOpener::fail(const QString &reason)
{
    why = reason;
    names.clear();
    staging.reset();
    hideProgress();
    return false;
}

// The clock starts once in unpack(), so the limit covers all steps together, not each one.
bool TbProjectOpener::timedOut() const
{
    return clock.isValid() && clock.elapsed() > timeLimitMs;
}

QString TbProjectOpener::stopReason() const
{
    // A cancel wins when the time has run out as well.
    if (cancelled)
        return tr("Opening the project file was cancelled.");
    return tr("Opening the project file took too long and was stopped.");
}

bool TbProjectOpener::unpack(const QString &projectFile)
{
    why.clear();
    names.clear();
    cancelled = false;
    clock.start();

    if (TbProjectArchive::archiver().isEmpty())
        return fail(tr("The archiver bsdtar is missing; it is needed to open project files."));
    // Beside the project folder, on the same file system, so that the files move into it
    // by renaming.
    QDir().mkpath(TbPaths::projectDir());
    // Named with this process, so that a later start finds it if this one is killed.
    staging = std::make_unique<QTemporaryDir>(TbLeftovers::openingTemplate(TbPaths::projectDir()));
    if (!staging->isValid())
        return fail(tr("There is no room to unpack the project file."));

    // The checks and both archiver runs work on this copy, so they see the same bytes even if the
    // original is changed or replaced meanwhile.
    const QString copy = staging->filePath(CopyName);
    if (!copyIn(projectFile, copy))
        return false;
    TbArchiveListing listing;
    // The order matters: extraction needs the accepted listing, and the check compares the result
    // with it. Each step has already called fail() when it returns false.
    if (!list(copy, listing) || !extract(copy, listing) || !checkExtracted(listing))
        return false;
    // From here on only the unpacked folder is left in the staging folder.
    QFile::remove(copy);
    QFile::remove(staging->filePath(NameListName));
    for (const TbArchiveListing::File &f : listing.files())
        names << f.fileName;
    hideProgress();
    return true;
}

bool TbProjectOpener::copyIn(const QString &projectFile, const QString &copy)
{
    // Opened without blocking and checked before the first read: a pipe or a device
    // named like a project file must not hold the program.
    const int fd =
        ::open(QFile::encodeName(projectFile).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(tr("The file cannot be read."));
    struct stat st;
    // Asks the open descriptor, not the path, so the file checked is the file read even if the
    // name is given to another one in between.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(tr("The file is not a Tamble project."));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile in;
    // Once this succeeds the QFile closes the descriptor; when it fails, that is still up to this
    // function.
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(tr("The file cannot be read."));
    }
    const qint64 size = st.st_size;
    if (size > MaxFileBytes)
        return fail(tr("The project file is too large to open."));

    const QByteArray head = in.read(HeadBytes);
    QByteArray tail;
    // A file under 1024 bytes leaves the tail empty; with a valid tar header it is then reported
    // as cut short.
    if (size >= TailBytes && in.seek(size - TailBytes))
        tail = in.read(TailBytes);
    switch (TbProjectArchive::archiveShape(head, tail, size)) {
    case TbProjectArchive::Shape::Unknown:
        return fail(tr("The file is not a Tamble project."));
    case TbProjectArchive::Shape::CutTar:
        return fail(tr("The project file is damaged: it ends too early."));
    default:
        break;
    }
    // Reading the head and the tail moved the position; the copy must start at the first byte.
    if (!in.seek(0))
        return fail(tr("The file cannot be read."));
    if (QStorageInfo(staging->path()).bytesAvailable() < size)
        return fail(tr("There is not enough room on the disk to open the project file."));

    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly))
        return fail(tr("There is no room to unpack the project file."));
    beginStep(Step::Copy, size);
    qint64 done = 0;
    while (true) {
        const QByteArray chunk = in.read(Chunk);
        // An empty chunk means the end or a read error; the check after the loop tells them apart,
        // and also catches a file that became shorter.
        if (chunk.isEmpty())
            break;
        done += chunk.size();
        // The file may still be growing; what counts is the size it was opened with.
        if (done > size)
            return fail(tr("The project file changed while it was read."));
        if (out.write(chunk) != chunk.size())
            return fail(tr("There is not enough room on the disk to open the project file."));
        advance(done);
        // No event loop runs during the copy, so events are handled here, or a cancel could not
        // arrive and the progress would not be drawn.
        QCoreApplication::processEvents(showing ? QEventLoop::AllEvents
                                                : QEventLoop::ExcludeUserInputEvents);
        if (TbTermination::requested())
            cancel();
        if (cancelled || timedOut())
            return fail(stopReason());
    }
    if (in.error() != QFileDevice::NoError || done != size)
        return fail(tr("The file cannot be read."));
    // Buffered data can still fail to reach the disk, and the archiver is about to read this file
    // by its name.
    if (!out.flush())
        return fail(tr("There is not enough room on the disk to open the project file."));
    return true;
}

// Feeds the listing while the archiver is still writing it, so an archive past a limit is stopped
// early instead of being read to its end.
bool TbProjectOpener::list(const QString &copy, TbArchiveListing &listing)
{
    QProcess process;
    QStringList arguments;
    process.setProgram(TbProjectArchive::listingProgram(arguments, copy));
    process.setArguments(arguments);
    connect(&process, &QProcess::readyReadStandardOutput, this, [&] {
        listing.feed(process.readAllStandardOutput());
        if (listing.refused() && running)
            running->quit();
    });
    beginStep(Step::List, 0);
    const bool ran = runArchiver(process, [&] { return !listing.refused(); });
    if (cancelled || timedOut())
        return fail(stopReason());
    // Output that arrived without a signal being handled is still in the process's buffer.
    if (!listing.refused())
        listing.feed(process.readAllStandardOutput());
    // Any error text or a bad exit leaves the listing unfinished; its verdict then stays Reading,
    // which the default case reports as damaged.
    if (ran && !listing.refused() && stderrText.isEmpty())
        listing.finish();

    switch (listing.verdict()) {
    case TbArchiveListing::Verdict::Accepted:
        break;
    case TbArchiveListing::Verdict::TooLarge:
        return fail(tr("The project file is too large: it would unpack to more than %1 GB.")
                        .arg(TbArchiveListing::MaxTotalBytes >> 30));
    case TbArchiveListing::Verdict::TooManyEntries:
        return fail(tr("The project file holds too many files (more than %1).")
                        .arg(TbArchiveListing::MaxEntries));
    case TbArchiveListing::Verdict::NotProject:
        return fail(tr("The file is not a Tamble project."));
    default:
        return fail(tr("The project file is damaged."));
    }
    // The copy already takes up its own room; this asks for the unpacked files on top of it.
    if (QStorageInfo(staging->path()).bytesAvailable() < listing.totalBytes())
        return fail(tr("There is not enough room on the disk to open the project file."));
    return true;
}

bool TbProjectOpener::extract(const QString &copy, const TbArchiveListing &listing)
{
    const QString nameList = staging->filePath(NameListName);
    QFile list(nameList);
    const QByteArray names = listing.nameList();
    // The archiver opens the list by name, so it must be written out before the process starts.
    if (!list.open(QIODevice::WriteOnly) || list.write(names) != names.size() || !list.flush())
        return fail(tr("There is not enough room on the disk to open the project file."));
    list.close();

    qint64 expected = 0;
    for (const TbArchiveListing::File &f : listing.files())
        expected += f.size;
    const QDir unpacked(folder());
    bool overrun = false;
    // The archiver writes only what its listing showed; should it write more, it is
    // stopped rather than trusted.
    const auto watch = [&] {
        const QFileInfoList written = unpacked.entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot);
        qint64 bytes = 0;
        // The size of a link would be that of its target, so links add nothing here; they still
        // count as entries.
        for (const QFileInfo &f : written)
            bytes += f.isSymLink() ? 0 : f.size();
        advance(bytes);
        // With three listed files of 10 bytes each, a fourth entry or a 31st byte stops the
        // archiver. What is written after the last tick is left to checkExtracted().
        overrun = written.size() > listing.files().size() || bytes > expected;
        return !overrun;
    };

    QProcess process;
    QStringList arguments;
    process.setProgram(TbProjectArchive::extractionProgram(arguments, copy, nameList));
    process.setArguments(arguments);
    beginStep(Step::Extract, expected);
    const bool ran = runArchiver(process, watch);
    if (cancelled || timedOut())
        return fail(stopReason());
    // Asked before the exit result, because an overrun kills the archiver and would otherwise look
    // like an ordinary failure.
    if (overrun)
        return fail(tr("The project file is damaged: it unpacks to more than it lists."));
    if (!ran || !stderrText.isEmpty()) {
        // Matching the English text works because archiverEnvironment() fixes the locale.
        if (stderrText.contains(QLatin1String("No space left")))
            return fail(tr("There is not enough room on the disk to open the project file."));
        return fail(tr("The project file is damaged."));
    }
    return true;
}

bool TbProjectOpener::checkExtracted(const TbArchiveListing &listing)
{
    // Exactly the listed files, each a regular file of its listed size with no other
    // name: nothing that could lead outside the staging folder is ever read.
    const QStringList present = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden |
                                                         QDir::System | QDir::NoDotAndDotDot);
    // The same count, with every listed name found below, leaves no place for an unlisted entry.
    if (present.size() != listing.files().size())
        return fail(tr("The project file is damaged."));
    for (const TbArchiveListing::File &f : listing.files()) {
        qint64 size = 0;
        bool single = false;
        if (!regularFile(folder() + f.fileName, size, single) || !single || size != f.size)
            return fail(tr("The project file is damaged."));
    }
    return true;
}

// Runs a prepared process to its end, calling `watch` at each turn; when that returns false, or on
// cancel or timeout, the process is killed. False does not say why, so callers look at the cancel
// flag, the clock and their own state first.
bool TbProjectOpener::runArchiver(QProcess &process, const std::function<bool()> &watch)
{
    stderrText.clear();
    process.setWorkingDirectory(staging->path());
    process.setProcessEnvironment(TbProjectArchive::archiverEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    connect(&process, &QProcess::readyReadStandardError, this, [&] {
        const QByteArray more = process.readAllStandardError();
        if (stderrText.size() < MaxErrorBytes)
            stderrText += QString::fromLocal8Bit(more.left(MaxErrorBytes));
    });

    QEventLoop loop;
    running = &loop;
    connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A program that fails to start never reports that it finished.
    connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // The loop comes back at every tick to look at what the archiver did so far.
    QTimer tick;
    // A quit that comes while the loop is not waiting is lost; the tick limits the delay to 50 ms.
    tick.setInterval(TickMs);
    connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
    process.start();
    tick.start();
    bool stopped = false;
    while (process.state() != QProcess::NotRunning) {
        if (TbTermination::requested())
            cancel();
        if (cancelled || timedOut() || !watch()) {
            stopped = true;
            break;
        }
        wait(loop);
    }
    // The loop is local, and handlers that use this pointer can still run while the process is
    // being waited for.
    running = nullptr;
    if (stopped) {
        process.kill();
        // The process must be gone before the caller's fail() deletes the folder it writes to.
        process.waitForFinished(-1);
        return false;
    }
    stderrText += QString::fromLocal8Bit(process.readAllStandardError().left(MaxErrorBytes));
    // The start error is asked for separately, since the exit values mean nothing for a process
    // that never ran.
    return process.error() != QProcess::FailedToStart &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void TbProjectOpener::wait(QEventLoop &loop)
{
    if (!showing && clock.elapsed() >= BlinkMs)
        showProgress();
    // Until the progress shows, clicks and keys wait: the window must not start another
    // action on a design that is being replaced.
    loop.exec(showing ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

// A total of 0 means the length is unknown, as for the listing; the signals then carry false and
// no percentage follows.
void TbProjectOpener::beginStep(Step next, qint64 total)
{
    step = next;
    stepTotal = total;
    showStep();
}

QString TbProjectOpener::stepLabel() const
{
    switch (step) {
    case Step::Copy:
        return tr("Reading the project file...");
    case Step::List:
        return tr("Checking the project file...");
    case Step::Extract:
        break;
    }
    return tr("Unpacking the project file...");
}

void TbProjectOpener::showStep()
{
    if (showing)
        emit stepShown(stepLabel(), stepTotal > 0);
}

void TbProjectOpener::advance(qint64 done)
{
    if (!showing && clock.elapsed() >= BlinkMs)
        showProgress();
    // 50 of 200 bytes gives 25. The cap holds the value at 100 when more is written than expected.
    if (showing && stepTotal > 0)
        emit progressed(int(std::min<qint64>(100, done * 100 / stepTotal)));
}

void TbProjectOpener::showProgress()
{
    showing = true;
    emit progressShown(stepLabel(), stepTotal > 0);
}

void TbProjectOpener::hideProgress()
{
    // Makes repeated calls harmless, so success, failure and the destructor can each call this and
    // the signal still comes once per showing.
    if (!showing)
        return;
    showing = false;
    emit progressHidden();
}

QString TbProjectOpener::progressTitle()
{
    return tr("Open the project file");
}

QString TbProjectOpener::cancelText()
{
    return tr("Cancel");
}
