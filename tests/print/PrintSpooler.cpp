/*
 * Drives CUPS through its command line tools, judging each child process by its exit code and, for
 * the scheduler check, its output. A test calls start() before it prints, then waitForOutput(),
 * which polls outputFolder() for the finished PDF. The path it returns feeds spoolFile(), which
 * takes the job number out of the file name. The scheduler member holds a process only when
 * start() had to launch one, so the destructor stops nothing else.
 */
#include "PrintSpooler.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace {
const QString PdfPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
}

PrintSpooler::~PrintSpooler()
{
    if (scheduler.state() != QProcess::NotRunning) {
        scheduler.terminate();
        // SIGTERM gets ten seconds before the kill; the last wait lets the process be collected
        // before QProcess is destroyed.
        if (!scheduler.waitForFinished(10000))
            scheduler.kill();
        scheduler.waitForFinished(5000);
    }
}

bool PrintSpooler::run(const QString &program, const QStringList &args, QString *out)
{
    QProcess p;
    p.start(program, args);
    // Also false when the program could not be started, not only after 30 seconds.
    if (!p.waitForFinished(30000))
        return false;
    if (out)
        *out = QString::fromLocal8Bit(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool PrintSpooler::schedulerAnswers()
{
    QString out;
    // The words count too: "is not running" does not contain "is running", so that answer is
    // refused.
    return run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &out) &&
           out.contains(QLatin1String("is running"));
}

bool PrintSpooler::start(const QStringList &queues, QString &why)
{
    const QString cupsd =
        QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
    if (QStandardPaths::findExecutable(QStringLiteral("lpstat")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")})
            .isEmpty()) {
        why = QStringLiteral("the CUPS tools (cups, cups-client) are not installed");
        return false;
    }
    if (!schedulerAnswers()) {
        if (geteuid() != 0 || cupsd.isEmpty()) {
            why = QStringLiteral("no CUPS scheduler answers and this user cannot start one");
            return false;
        }
        // -f keeps cupsd in the foreground. Without it the daemon would detach and the destructor
        // would hold no process to stop.
        scheduler.start(cupsd, {QStringLiteral("-f")});
        const QDeadlineTimer deadline(15000);
        while (!schedulerAnswers() && !deadline.hasExpired())
            QThread::msleep(200);
        if (!schedulerAnswers()) {
            why = QStringLiteral("the CUPS scheduler could not be started");
            return false;
        }
    }
    for (const QString &queue : queues) {
        // A queue that exists is kept as it is, so the driver file matters only when one is
        // missing.
        if (run(QStringLiteral("lpstat"), {QStringLiteral("-p"), queue}))
            continue;
        if (!QFileInfo::exists(PdfPpd)) {
            why =
                QStringLiteral("the PDF printer driver (printer-driver-cups-pdf) is not installed");
            return false;
        }
        const QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"),
                                                               {QStringLiteral("/usr/sbin")});
        // -E must follow -p: there it enables the queue and lets it accept jobs, while before it
        // the option asks for encryption.
        if (!run(lpadmin,
                 {QStringLiteral("-p"), queue, QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                  QStringLiteral("-E"), QStringLiteral("-P"), PdfPpd})) {
            why = QStringLiteral("the print queue %1 could not be added").arg(queue);
            return false;
        }
    }
    return true;
}

QString PrintSpooler::outputFolder()
{
    // The PDF queue writes into the job owner's home folder as the system knows it.
    const passwd *pw = getpwuid(getuid());
    return QDir(pw ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath())
        .filePath(QStringLiteral("PDF"));
}

QString PrintSpooler::waitForOutput(const QString &title, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // No file has size -1, so a match takes at least two polls, 250 ms apart.
    qint64 lastSize = -1;
    while (!deadline.hasExpired()) {
        const QFileInfoList found =
            QDir(outputFolder()).entryInfoList({title + QLatin1Char('*')}, QDir::Files);
        if (!found.isEmpty()) {
            // The file is complete when its size has settled and it ends a PDF.
            const QFileInfo &f = found.constFirst();
            QFile file(f.filePath());
            if (f.size() == lastSize && file.open(QIODevice::ReadOnly)) {
                // Reads just the tail: 5000 bytes are read from 3976, a file under 1024 bytes from
                // 0.
                file.seek(qMax<qint64>(0, f.size() - 1024));
                if (file.readAll().contains("%%EOF"))
                    return f.filePath();
            }
            lastSize = f.size();
        }
        QThread::msleep(250);
    }
    return QString();
}

QString PrintSpooler::spoolFile(const QString &output)
{
    // The queue names its files "<title>...job_<id>.pdf".
    const auto id = QRegularExpression(QStringLiteral("job_(\\d+)\\.pdf$")).match(output);
    if (!id.hasMatch())
        return QString();
    // Job 42 gives d00042-001, the number padded to five digits.
    const QString path = QStringLiteral("/var/spool/cups/d%1-001")
                             .arg(id.captured(1).toInt(), 5, 10, QLatin1Char('0'));
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? path : QString();
}
