/*
 * A signal reaches the program through a pipe. onSignal() notes the number and writes one byte,
 * the notifier wakes when the read end has data, and readSignal() then emits endRequested() from
 * the event loop. install() sets the handlers last, once the pipe and notifier they rely on exist.
 */
#include "TbTermination.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t caught = 0;
int pipeEnds[2] = {-1, -1};

// Only what may be done in a signal handler: note it, wake the event loop, and let a
// second signal have its usual effect.
void onSignal(int number)
{
    // Noted before the write, so requested() is already true when the loop wakes.
    caught = number;
    const char byte = char(number);
    const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    (void)written;
    std::signal(number, SIG_DFL);
}

} // namespace

TbTermination::TbTermination(QObject *parent)
    : QObject(parent)
{}

TbTermination *TbTermination::install()
{
    static TbTermination *instance = nullptr;
    if (instance)
        return instance;
    instance = new TbTermination(QCoreApplication::instance());
    // Without a pipe no handler is installed, and both signals keep their former effect.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return instance;
    instance->notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, instance);
    connect(instance->notifier, &QSocketNotifier::activated, instance, &TbTermination::readSignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT})
        ::sigaction(number, &action, nullptr);
    return instance;
}

bool TbTermination::requested()
{
    return caught != 0;
}

int TbTermination::signalNumber()
{
    return caught;
}

void TbTermination::readSignal()
{
    char byte = 0;
    // Empties the pipe; the loop ends because O_NONBLOCK makes read() fail instead of waiting.
    while (::read(pipeEnds[0], &byte, 1) > 0) {
    }
    notifier->setEnabled(false);
    emit endRequested(int(caught));
}
