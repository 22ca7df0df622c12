/*
 * Polls the spooler for one job's state until it settles or the polls run out, then reports a
 * fault if there is one, signals the end and deletes itself.
 */
#include "TbJobWatch.h"

TbJobWatch::TbJobWatch(const QString &printer, const QString &title, int job, QObject *parent)
    : QObject(parent)
    , printer(printer)
    , title(title)
{
    seen.id = job;
    seen.state = TbSpoolerJob::Waiting;
    timer.setInterval(PollMs);
    connect(&timer, &QTimer::timeout, this, &TbJobWatch::poll);
    timer.start();
    // A fault that is there already is told at once.
    QTimer::singleShot(0, this, &TbJobWatch::poll);
}

void TbJobWatch::poll()
{
    if (!timer.isActive())
        return;
    seen = TbSpoolerJob::status(printer, seen.id);
    ++polls;
    const bool settled = TbSpoolerJob::isSettled(seen);
    // The immediate first poll counts too: 120 polls of 500 ms reach the 60000 limit.
    if (!settled && polls * PollMs < GiveUpMs)
        return;
    timer.stop();
    const QString text = settled ? TbSpoolerJob::problem(seen, printer, title) : QString();
    if (!text.isEmpty())
        emit problem(text);
    emit finished();
    deleteLater();
}
