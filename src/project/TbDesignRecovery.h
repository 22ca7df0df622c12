#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class RdTambleDoc;

// Keeps a recovery copy of a changed design beside the project folder, so that a design is
// not lost when the program is killed, crashes or the machine loses power. The copy is the
// design's description (the photos are in the project folder already) with a note of the
// project file it belongs to, written atomically a few seconds after the last change. It
// goes when the design is saved or set aside, and with a normal close. A start that finds
// one left behind offers to restore it.
class TbDesignRecovery : public QObject
{
    Q_OBJECT

public:
    TbDesignRecovery(RdTambleDoc *doc, std::function<QString()> projectPath,
                     QObject *parent = nullptr);
    ~TbDesignRecovery() override;

    // Where the copy lies: beside the project folder, on the same file system.
    static QString copyPath();

    // What a copy left behind says.
    struct Found
    {
        QString projectPath;
        QDateTime written;
    };
    // A copy left by an earlier run: readable as a design and newer than the project file
    // it belongs to. A copy that is none of these is removed; one that this process wrote
    // is left alone.
    static bool find(Found *found);
    // Reads the copy into `doc`; false leaves `doc` as it was.
    static bool restoreInto(RdTambleDoc *doc);
    static void removeCopy();

    // From now on this process keeps the copy (start-up calls it once the design is set).
    void start();
    bool isActive() const { return active; }
    // The design changed, or became the saved one again (`unsaved` false): a copy is
    // written a few seconds after the last change, or the copy goes.
    void designChanged(bool unsaved);
    // Writes the copy at once; false when it could not be written.
    bool writeNow();
    // A normal end: no copy stays, and none is written any more.
    void stop();
    // An end the user did not choose (the program was asked to end from outside): the copy
    // of a changed design is written now and stays for the next start.
    void keepCopy();

    // How long after the last change the copy is written, and how long a stream of changes
    // may put it off at most.
    void setDelay(int ms) { delayMs = ms; }
    static constexpr int DelayMs = 3000;
    static constexpr int LongestWaitMs = 30000;

signals:
    // The copy could not be written (a full disk): once, until a copy is written again.
    void copyFailed();

private:
    RdTambleDoc *doc = nullptr;
    std::function<QString()> projectPath;
    QTimer timer;
    QElapsedTimer pendingSince;
    bool active = false;
    // The last copy could not be written, and the user has been told.
    bool failing = false;
    int delayMs = DelayMs;
};
