/*
 * Runs ippeveprinter as a child process on a loopback port and gives it a CUPS queue for as long
 * as the object lives. start() writes the attributes file, launches the process, waits until its
 * port accepts a connection, adds the queue and then polls until CUPS lists as many papers as were
 * asked for. The queue's name is stored only once the queue exists, and that tells the destructor
 * whether there is one to remove. Jobs arrive as files in the spool folder, which received() lists
 * and waitForJob() polls. The waits block the calling thread.
 */
#include "IppPrinter.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// Passing a folder list replaces the search of PATH, so only /usr/sbin is looked in. The result is
// empty when the tool is not there, which start() checks first.
QString lpadmin()
{
    return QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")});
}

// Blocks for up to 30 seconds. A program that cannot be started, crashes, runs out of time or
// exits with anything but 0 gives false.
bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Listening on port 0 lets the system choose a free port. The server closes on return, so that the
// printer can bind the same number; 0 means that listening failed.
int freePort()
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

// The printer's attributes: its papers and no margins, colour PWG raster at 150 per inch.
QByteArray attributes(const QList<IppPrinter::Paper> &papers)
{
    // Both lists are filled in the same order, one entry for each paper; A4 gives x-dimension
    // 21000 and y-dimension 29700. There must be at least one paper, because the first name
    // becomes the default.
    QStringList names;
    QStringList sizes;
    for (const IppPrinter::Paper &p : papers) {
        names << p.name;
        sizes << QStringLiteral("{MEMBER integer x-dimension %1 MEMBER integer y-dimension %2}")
                     .arg(p.width)
                     .arg(p.height);
    }
    QStringList lines{
        QStringLiteral("ATTR keyword media-supported ") + names.join(QLatin1Char(',')),
        QStringLiteral("ATTR collection media-size-supported ") + sizes.join(QLatin1Char(',')),
        QStringLiteral("ATTR keyword media-default ") + names.first(),
        QStringLiteral("ATTR keyword media-ready ") + names.first(),
        QStringLiteral("ATTR mimeMediaType document-format-supported image/pwg-raster"),
        QStringLiteral("ATTR resolution pwg-raster-document-resolution-supported 150dpi"),
        QStringLiteral("ATTR keyword pwg-raster-document-type-supported srgb_8"),
        QStringLiteral("ATTR boolean color-supported true"),
        QStringLiteral("ATTR keyword print-color-mode-supported color"),
        QStringLiteral("ATTR keyword print-color-mode-default color"),
        QStringLiteral("ATTR resolution printer-resolution-supported 150dpi"),
        QStringLiteral("ATTR resolution printer-resolution-default 150dpi"),
    };
    for (const char *edge : {"bottom", "left", "right", "top"})
        lines
            << QStringLiteral("ATTR integer media-%1-margin-supported 0").arg(QLatin1String(edge));
    return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}

} // namespace

// The queue goes first, with its jobs cancelled, while the printer can still answer. The process
// must have ended before the body returns, because the temporary folder it spools into is deleted
// with the members afterwards.
IppPrinter::~IppPrinter()
{
    if (!name.isEmpty()) {
        run(QStandardPaths::findExecutable(QStringLiteral("cancel")), {QStringLiteral("-a"), name});
        run(lpadmin(), {QStringLiteral("-x"), name});
    }
    if (printer.state() != QProcess::NotRunning) {
        printer.terminate();
        // The printer gets 5 seconds to end by itself before it is killed; the second wait then
        // collects the killed process.
        if (!printer.waitForFinished(5000))
            printer.kill();
        printer.waitForFinished(5000);
    }
}

bool IppPrinter::start(const QString &queue, const QList<Paper> &papers, QString &why)
{
    const QString exe = QStandardPaths::findExecutable(QStringLiteral("ippeveprinter"),
                                                       {QStringLiteral("/usr/sbin")});
    if (exe.isEmpty() || lpadmin().isEmpty()) {
        why = QStringLiteral("the IPP printer (cups-ipp-utils) or lpadmin is not installed");
        return false;
    }
    const int port = freePort();
    const QString spool = folder.filePath(QStringLiteral("spool"));
    const QString conf = folder.filePath(QStringLiteral("attributes.conf"));
    QFile attrs(conf);
    if (port <= 0 || !QDir().mkpath(spool) || !attrs.open(QIODevice::WriteOnly) ||
        attrs.write(attributes(papers)) < 0) {
        why = QStringLiteral("no port or folder for the IPP printer");
        return false;
    }
    // Closing flushes the buffered attributes to disk, where the printer reads them as it starts.
    attrs.close();
    // The preload is set in a copy of the environment given to this child, so the test program and
    // the tools started by run() do not get it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TAMBLE_DNSSD_STUB));
    printer.setProcessEnvironment(env);
    printer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -c: every job goes to a command that does nothing, -k: its file is kept.
    printer.start(exe, {QStringLiteral("-c"), QStringLiteral("/bin/true"), QStringLiteral("-k"),
                        QStringLiteral("-r"), QStringLiteral("off"), QStringLiteral("-n"),
                        QStringLiteral("localhost"), QStringLiteral("-p"), QString::number(port),
                        QStringLiteral("-d"), spool, QStringLiteral("-a"), conf, queue});
    // One limit of 10 seconds covers both loops: time spent on connecting and on lpadmin is no
    // longer available for waiting on the papers.
    const QDeadlineTimer deadline(10000);
    bool listening = false;
    while (!listening && !deadline.hasExpired() && printer.state() != QProcess::NotRunning) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(port));
        listening = probe.waitForConnected(200);
        if (!listening)
            QThread::msleep(100);
    }
    if (!listening) {
        why = QStringLiteral("the IPP printer did not start");
        return false;
    }
    if (!run(lpadmin(),
             {QStringLiteral("-p"), queue, QStringLiteral("-v"),
              QStringLiteral("ipp://localhost:%1/ipp/print").arg(port), QStringLiteral("-m"),
              QStringLiteral("everywhere"), QStringLiteral("-E")})) {
        why = QStringLiteral("the queue %1 could not be added").arg(queue);
        return false;
    }
    // Set before the papers are checked, so that the destructor removes the queue even when the
    // wait below fails.
    name = queue;
    // The queue's papers come from the printer itself.
    while (!deadline.hasExpired()) {
        if (QPrinterInfo::printerInfo(queue).supportedPageSizes().size() == papers.size())
            return true;
        QThread::msleep(200);
    }
    why = QStringLiteral("the queue %1 does not offer the printer's papers").arg(queue);
    return false;
}

QStringList IppPrinter::received() const
{
    QStringList files;
    const QDir spool(folder.filePath(QStringLiteral("spool")));
    // Sorting by time puts the newest first, so the order is reversed; waitForJob() relies on
    // older jobs keeping their index.
    for (const QFileInfo &f :
         spool.entryInfoList({QStringLiteral("*.pwg")}, QDir::Files, QDir::Time | QDir::Reversed))
        files << f.filePath();
    return files;
}

QString IppPrinter::waitForJob(int known, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    // No file has size -1, so a job needs at least two looks, 250 ms apart, before it counts as
    // settled.
    qint64 lastSize = -1;
    while (!deadline.hasExpired()) {
        const QStringList files = received();
        // The count of known jobs is also the index of the next one: with 2 known, the third file
        // is at index 2.
        if (files.size() > known) {
            // Complete when its size has settled.
            const qint64 size = QFileInfo(files.at(known)).size();
            if (size > 0 && size == lastSize)
                return files.at(known);
            lastSize = size;
        }
        QThread::msleep(250);
    }
    return QString();
}
