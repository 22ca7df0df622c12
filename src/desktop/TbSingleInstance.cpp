#include "TbSingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QtEndian>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

// A request is the magic word, the length of the path in bytes and the path in UTF-8, the
// numbers as 32-bit big-endian; the answer is the magic word alone.
constexpr quint32 RequestMagic = 0x54624831; // "TbH1"
constexpr int HeaderBytes = 8;
constexpr quint32 MaxPathBytes = 64 * 1024;
// A peer that connects and then says nothing is dropped after this long.
constexpr int RequestTimeoutMs = 5000;
// While the running copy starts up, its socket may not listen yet: try again this often.
constexpr int RetryMs = 50;
// sun_path holds 108 bytes with its terminator; stay clear of it.
constexpr int MaxSocketPath = 100;

QByteArray word(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Whether a small file can still be written in the folder.
bool hasRoom(const QString &folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tamble-room-XXXXXX")));
    const QByteArray bytes(4096, '\0');
    return probe.open() && probe.write(bytes) == bytes.size() && probe.flush();
}

QString folderKey(const QString &projectDir)
{
    const QFileInfo info(projectDir);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

TbSingleInstance::TbSingleInstance(const QString &projectDir, QObject *parent)
    : QObject(parent)
    , projectDir(projectDir)
{}

TbSingleInstance::~TbSingleInstance()
{
    if (server)
        server->close();
    delete lock;
}

QString TbSingleInstance::lockFilePath(const QString &projectDir)
{
    // Beside the folder, not in it: the folder's files are the design's and travel with it.
    return folderKey(projectDir) + QStringLiteral(".lock");
}

QString TbSingleInstance::serverName(const QString &projectDir)
{
    const QByteArray hash =
        QCryptographicHash::hash(folderKey(projectDir).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    const QString name = QStringLiteral("tamble-") + QString::fromLatin1(hash);
    // The user's runtime folder is private to the user, so no one else can listen in our
    // place or read the paths we send.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString path = QDir(runtime).filePath(name + QStringLiteral(".sock"));
    if (!runtime.isEmpty() && QFile::encodeName(path).size() <= MaxSocketPath)
        return path;
    return name + QLatin1Char('-') + QString::number(::getuid());
}

bool TbSingleInstance::claimOrHandOver(const QString &projectFile, int *exitCode)
{
    // Twice: the running copy may end between our look at the lock and our call.
    for (int round = 0; round < 2; ++round) {
        if (claim()) {
            if (withoutLock == Unprotected::DiskFull)
                QMessageBox::warning(
                    nullptr, tr("Tamble"),
                    tr("The disk that holds Tamble's project folder %1 is full: Tamble cannot "
                       "mark the folder as in use, and cannot keep a recovery copy of your "
                       "work. Please make room on that disk; Tamble starts all the same.")
                        .arg(QDir::toNativeSeparators(projectDir)));
            return true;
        }
        if (handOver(projectFile)) {
            *exitCode = 0;
            return false;
        }
    }
    QMessageBox::critical(nullptr, tr("Tamble"),
                          tr("Tamble is already running with this project folder, but it does "
                             "not answer. Please close it and start Tamble again."));
    *exitCode = 1;
    return false;
}

bool TbSingleInstance::claim()
{
    if (lock)
        return true;
    QDir().mkpath(projectDir);
    auto *candidate = new QLockFile(lockFilePath(projectDir));
    // A lock is stale only when its process is gone: a copy that has run for hours still
    // holds it.
    candidate->setStaleLockTime(0);
    if (!candidate->tryLock(0) && !takeOverStaleLock(*candidate)) {
        const bool held = candidate->error() == QLockFile::LockFailedError;
        delete candidate;
        if (held)
            return false;
        // No lock can be made here (a folder we cannot write, a full disk): nothing can be
        // protected, and the program still has to start.
        withoutLock = hasRoom(QFileInfo(lockFilePath(projectDir)).absolutePath())
                          ? Unprotected::CannotWrite
                          : Unprotected::DiskFull;
        return true;
    }
    withoutLock = Unprotected::No;
    lock = candidate;

    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(projectDir);
    // We hold the lock, so a socket still there was left by a copy that was killed.
    if (!server->listen(name)) {
        QLocalServer::removeServer(name);
        if (!server->listen(name))
            qWarning("Cannot listen for later starts: %s", qPrintable(server->errorString()));
    }
    connect(server, &QLocalServer::newConnection, this, &TbSingleInstance::acceptConnections);
    return true;
}

bool TbSingleInstance::takeOverStaleLock(QLockFile &candidate)
{
    // The toolkit takes over a lock whose process is gone by first making a lock of its
    // own for the removal, which fails on a full disk: the killed copy's lock would then
    // count as a running copy that does not answer.
    if (candidate.error() != QLockFile::LockFailedError)
        return false;
    qint64 pid = 0;
    QString host;
    QString application;
    if (!candidate.getLockInfo(&pid, &host, &application) || pid <= 0 ||
        host != QSysInfo::machineHostName() || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
        return false;
    QFile::remove(lockFilePath(projectDir));
    return candidate.tryLock(0);
}

void TbSingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        QTimer::singleShot(RequestTimeoutMs, socket, &QLocalSocket::abort);
        readRequest(socket);
    }
}

void TbSingleInstance::readRequest(QLocalSocket *socket)
{
    if (socket->property("answered").toBool() || socket->bytesAvailable() < HeaderBytes)
        return;
    const QByteArray header = socket->peek(HeaderBytes);
    const quint32 magic = qFromBigEndian<quint32>(header.constData());
    const quint32 length = qFromBigEndian<quint32>(header.constData() + 4);
    if (magic != RequestMagic || length > MaxPathBytes) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < HeaderBytes + qint64(length))
        return;
    socket->skip(HeaderBytes);
    const QString path = QString::fromUtf8(socket->read(length));
    socket->setProperty("answered", true);
    // Answer first: the later start ends at once, while opening may ask the user things.
    socket->write(word(RequestMagic));
    socket->flush();
    socket->disconnectFromServer();
    QMetaObject::invokeMethod(
        this, [this, path] { emit fileHandedOver(path); }, Qt::QueuedConnection);
}

bool TbSingleInstance::handOver(const QString &projectFile, int timeoutMs)
{
    const QByteArray path = projectFile.toUtf8();
    if (quint32(path.size()) > MaxPathBytes)
        return false;
    const QByteArray request = word(RequestMagic) + word(quint32(path.size())) + path;
    const QString name = serverName(projectDir);
    const QDeadlineTimer deadline(timeoutMs);
    const auto remaining = [&deadline] { return int(qMax<qint64>(1, deadline.remainingTime())); };
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (!socket.waitForConnected(remaining())) {
            QThread::msleep(RetryMs);
            continue;
        }
        socket.write(request);
        if (!socket.waitForBytesWritten(remaining()))
            return false;
        while (socket.bytesAvailable() < 4 && socket.waitForReadyRead(remaining())) {
        }
        return socket.read(4) == word(RequestMagic);
    }
    return false;
}
