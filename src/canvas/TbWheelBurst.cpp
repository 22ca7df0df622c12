/*
 * Reports a run of wheel steps as one opening and one closing, timed by a single-shot timer that
 * each step restarts.
 */
#include "TbWheelBurst.h"

TbWheelBurst::TbWheelBurst(std::function<void(bool)> report, QObject *parent)
    : QObject(parent)
    , report(std::move(report))
{
    rest.setSingleShot(true);
    rest.setInterval(RestMs);
    connect(&rest, &QTimer::timeout, this, &TbWheelBurst::finish);
}

void TbWheelBurst::step()
{
    rest.start();
    if (open)
        return;
    open = true;
    if (report)
        report(true);
}

void TbWheelBurst::finish()
{
    rest.stop();
    if (!open)
        return;
    // Cleared before the report, so a callback that calls finish() again returns early.
    open = false;
    if (report)
        report(false);
}
