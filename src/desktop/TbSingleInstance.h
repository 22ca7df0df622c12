#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// Keeps one running copy of the program per user and project folder. The design being
// edited lives in the project folder, so a second copy working in the same folder would
// empty it under the first one's design. The first copy holds a lock beside the folder and
// listens on a local socket; a later start hands its project file to it and ends.
class TbSingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit TbSingleInstance(const QString &projectDir, QObject *parent = nullptr);
    ~TbSingleInstance() override;

    // True when this process is to run. Otherwise the running copy has been given
    // `projectFile` (empty: it only comes to the front) and `exitCode` is 0, or it did not
    // answer, the user has been told, and `exitCode` is 1.
    bool claimOrHandOver(const QString &projectFile, int *exitCode);

    // True when this process may run: it holds the lock (taking over one left by a copy
    // that was killed) and listens for later starts, or no lock can be made here (see
    // unprotected()). False when another copy runs.
    bool claim();
    // Why this process runs without the lock, when it does.
    enum class Unprotected { No, CannotWrite, DiskFull };
    Unprotected unprotected() const { return withoutLock; }
    // Gives `projectFile` to the running copy. True when it confirmed; false when no copy
    // answered within `timeoutMs`.
    bool handOver(const QString &projectFile, int timeoutMs = 3000);

    // Where the lock and the socket of a project folder are.
    static QString lockFilePath(const QString &projectDir);
    static QString serverName(const QString &projectDir);

signals:
    // A later start handed over its project file (empty when it was started without one).
    void fileHandedOver(const QString &projectFile);

private:
    void acceptConnections();
    void readRequest(QLocalSocket *socket);

    bool takeOverStaleLock(QLockFile &candidate);

    QString projectDir;
    QLockFile *lock = nullptr;
    Unprotected withoutLock = Unprotected::No;
    QLocalServer *server = nullptr;
};
