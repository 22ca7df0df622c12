#pragma once

#include <QCoreApplication>
#include <QString>

// A print job as the print system (CUPS) has it once the program has handed its page over:
// whether the system took the job, and whether it prints it, holds it, or stopped or
// cancelled it. The job is found by its printer, its title and a job number above the
// newest one before it was handed over.
class TbSpoolerJob
{
    Q_DECLARE_TR_FUNCTIONS(TbSpoolerJob)

public:
    enum State {
        // No job of that title came after the given number.
        NotTaken,
        Waiting,
        Printing,
        Done,
        // Held until released (by the user, or by the system for a fault).
        Held,
        // Stopped, cancelled or aborted: it will not print.
        Stopped,
    };

    struct Status
    {
        State state = NotTaken;
        int id = 0;
        // The print system's own words on the job or its printer, when it has any.
        QString reason;
        // The printer does not work its queue: the job waits until it is started again.
        bool printerStopped = false;
    };

    // The newest job number of `printer` (0 when it has had none, or the print system does
    // not answer): the job handed over next has a larger one.
    static int newestJob(const QString &printer);
    // The job titled `title` on `printer` numbered above `after`.
    static Status find(const QString &printer, const QString &title, int after);
    // The job `id` now.
    static Status status(const QString &printer, int id);

    // Whether the job is through (printed, or come to a fault the user must hear of).
    static bool isSettled(const Status &status);
    // What the user must hear about the job; empty while all is well.
    static QString problem(const Status &status, const QString &printer, const QString &title);
};
