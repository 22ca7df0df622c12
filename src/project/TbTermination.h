#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the program cleanly when it is asked to end (SIGTERM, as at logout or from a service
// manager, and SIGINT, Ctrl+C in a terminal) instead of dying where it stands: the signal is
// noted and handed to the event loop, where the program stops what it does, removes its
// scratch folders and keeps unsaved work as a recovery copy. A second signal ends it at once.
class TbTermination : public QObject
{
    Q_OBJECT

public:
    // Catches the signals from now on; the object lives as long as the application.
    static TbTermination *install();
    // Whether an end was asked for (safe to ask from any code, at any time).
    static bool requested();
    // The signal that asked, 0 when none did.
    static int signalNumber();

signals:
    // In the main thread's event loop, once per run.
    void endRequested(int signalNumber);

private:
    explicit TbTermination(QObject *parent);
    void readSignal();

    QSocketNotifier *notifier = nullptr;
};
