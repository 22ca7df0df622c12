#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

// Answers the modal dialogs a command opens, as a user would: each time a new modal
// dialog is on top, `step` gets it and says what to do with it. It runs from a timer, so
// it works inside the dialog's own event loop.
class DialogDriver : public QObject
{
public:
    enum Answer { Accept, Reject, Leave };
    using Step = std::function<Answer(QDialog *dialog, int index)>;

    explicit DialogDriver(Step step)
        : step(std::move(step))
    {
        connect(&timer, &QTimer::timeout, this, &DialogDriver::poll);
        timer.start(50);
    }

    // Stops answering: dialogs of a later command are left to the next driver.
    void stop() { timer.stop(); }

    int seen = 0;

private:
    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == last)
            return;
        last = dialog;
        const Answer answer = step(dialog, seen++);
        if (answer == Accept)
            dialog->accept();
        else if (answer == Reject)
            dialog->reject();
        else
            last = nullptr; // look at it again when it is on top once more
        if (answer != Leave)
            last = dialog;
    }

    Step step;
    QTimer timer;
    QPointer<QDialog> last;
};
