#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QEventLoop;
class QProcess;
class QTemporaryDir;
class TbArchiveListing;

// Unpacks a project file for the main window, aside in a staging folder beside the project
// folder, without trusting it: only a regular file of bounded size is read, the archiver's
// listing is checked against limits before anything is unpacked, the archiver is stopped
// as soon as it passes them, and every failure removes the staging folder. The archiver
// runs while the window keeps drawing; after a blink the opener reports its progress, which
// the window shows with a way to cancel().
class TbProjectOpener : public QObject
{
    Q_OBJECT

public:
    // The project file itself, compressed or not.
    static constexpr qint64 MaxFileBytes = qint64(2) << 30;
    // Opening takes longer than this only when something is wrong.
    static constexpr int DefaultTimeLimitMs = 10 * 60 * 1000;
    // Shorter runs show no progress.
    static constexpr int BlinkMs = 400;

    explicit TbProjectOpener(QObject *parent = nullptr);
    ~TbProjectOpener() override;

    // True when folder() holds the project file's files, named by files(); otherwise
    // reason() says in a sentence for the user why the file was refused, and nothing of
    // the attempt is left on disk.
    bool unpack(const QString &projectFile);
    QString reason() const { return why; }
    // The unpacked project folder, with a trailing "/"; it goes with this object.
    QString folder() const;
    QStringList files() const { return names; }

    void setTimeLimit(int ms) { timeLimitMs = ms; }
    // Stops a running unpack; it then fails with a reason saying so.
    void cancel();

    // What the progress of an opening is called, and its way to cancel.
    static QString progressTitle();
    static QString cancelText();

signals:
    // The opening has taken longer than a blink: its progress shows from now on, starting
    // with the step named `label` (`measured` when percentages follow). Until then, clicks
    // and keys wait.
    void progressShown(const QString &label, bool measured);
    // The next step of a shown progress.
    void stepShown(const QString &label, bool measured);
    // How far the step is, from 0 to 100.
    void progressed(int percent);
    // The opening has ended, well or not: its progress goes.
    void progressHidden();

private:
    enum class Step { Copy, List, Extract };

    bool fail(const QString &reason);
    bool copyIn(const QString &projectFile, const QString &copy);
    bool list(const QString &copy, TbArchiveListing &listing);
    bool extract(const QString &copy, const TbArchiveListing &listing);
    bool checkExtracted(const TbArchiveListing &listing);
    bool runArchiver(QProcess &process, const std::function<bool()> &watch);
    void beginStep(Step next, qint64 total);
    QString stepLabel() const;
    void showStep();
    void advance(qint64 done);
    void wait(QEventLoop &loop);
    void showProgress();
    void hideProgress();
    bool timedOut() const;
    QString stopReason() const;

    std::unique_ptr<QTemporaryDir> staging;
    QElapsedTimer clock;
    QString why;
    QStringList names;
    QString stderrText;
    int timeLimitMs = DefaultTimeLimitMs;
    bool cancelled = false;
    QEventLoop *running = nullptr;
    Step step = Step::Copy;
    qint64 stepTotal = 0;
    bool showing = false;
};
