#pragma once

#include "TbSpoolerJob.h"

#include <QObject>
#include <QString>
#include <QTimer>

// Follows a job after the print system took it, until it has printed or come to a fault
// the user must hear of (held, stopped, its printer stopped), and then says which, once.
// It gives up quietly after a while, and goes when it is done.
class TbJobWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int PollMs = 500;
    static constexpr int GiveUpMs = 60000;

    TbJobWatch(const QString &printer, const QString &title, int job, QObject *parent);

    // The state last seen.
    TbSpoolerJob::Status last() const { return seen; }

signals:
    // What went wrong with the job, in a sentence for the user.
    void problem(const QString &text);
    // The watch is over: printed, a problem told, or given up.
    void finished();

private:
    void poll();

    QString printer;
    QString title;
    TbSpoolerJob::Status seen;
    QTimer timer;
    int polls = 0;
};
