#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A real CUPS scheduler with print queues that write PDF files, for the tests that print.
// A scheduler that already answers is used as it is; otherwise one is started (as root
// only) and stopped again when this object goes. Missing queues are added.
class PrintSpooler
{
public:
    ~PrintSpooler();

    // False, with the reason, when no scheduler or queue can be had.
    bool start(const QStringList &queues, QString &why);
    // Where the queues write the PDF files of this user's jobs.
    static QString outputFolder();
    // The PDF file the queue wrote for a job titled `title`; waits up to timeoutMs for it
    // to be complete.
    static QString waitForOutput(const QString &title, int timeoutMs);
    // The document file the spooler keeps of the job that printed `output`, exactly as the
    // program handed it over; empty when the spooler keeps none or it cannot be read.
    static QString spoolFile(const QString &output);

private:
    static bool run(const QString &program, const QStringList &args, QString *out = nullptr);
    static bool schedulerAnswers();
    QProcess scheduler;
};
