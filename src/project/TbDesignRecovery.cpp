#include "TbDesignRecovery.h"

#include "RdTambleDoc.h"
#include "RdXmlFile.h"
#include "RdXmlHelpers.h"
#include "TbPaths.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace {

const QString CopyName = QStringLiteral("prj.recovery.xml");
const QString NoteTag = QStringLiteral("recovery");
const QString SessionTag = QStringLiteral("session");
const QString ProjectTag = QStringLiteral("projectpath");
// A design's description is a few kilobytes; the project reader refuses far less than this.
constexpr qint64 MaxCopyBytes = 32 * 1024 * 1024;
constexpr int MaxCopyNodes = 100000;

// Tells this run's copies from those of an earlier run (a process id can come again).
QString session()
{
    static const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return id;
}

} // namespace

TbDesignRecovery::TbDesignRecovery(RdTambleDoc *doc, std::function<QString()> projectPath,
                                   QObject *parent)
    : QObject(parent)
    , doc(doc)
    , projectPath(std::move(projectPath))
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &TbDesignRecovery::writeNow);
}

TbDesignRecovery::~TbDesignRecovery()
{
    stop();
}

QString TbDesignRecovery::copyPath()
{
    return QFileInfo(TbPaths::projectDir()).absoluteDir().filePath(CopyName);
}

bool TbDesignRecovery::find(Found *found)
{
    const QString path = copyPath();
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QDomDocument dom;
    RdTambleDoc probe;
    const QDomElement note = RdXmlFile::read(path, MaxCopyBytes, MaxCopyNodes, dom)
                                 ? dom.documentElement().firstChildElement(NoteTag)
                                 : QDomElement();
    if (note.isNull() || !probe.load(path)) {
        // Not a copy we can restore (cut short, or not ours): nothing to offer.
        removeCopy();
        return false;
    }
    QString writer;
    readElementText(note.firstChildElement(SessionTag), writer);
    if (writer == session())
        return false;
    Found copy;
    readElementText(note.firstChildElement(ProjectTag), copy.projectPath);
    copy.written = info.lastModified();
    // The project file was saved after the copy was made: the copy is no news.
    const QFileInfo project(copy.projectPath);
    if (!copy.projectPath.isEmpty() && project.isFile() && project.lastModified() > copy.written) {
        removeCopy();
        return false;
    }
    if (found)
        *found = copy;
    return true;
}

bool TbDesignRecovery::restoreInto(RdTambleDoc *doc)
{
    // Read aside first: a copy that fails half-way must not leave half a design.
    RdTambleDoc probe;
    return doc && probe.load(copyPath()) && doc->load(copyPath());
}

void TbDesignRecovery::removeCopy()
{
    QFile::remove(copyPath());
}

void TbDesignRecovery::start()
{
    active = true;
}

void TbDesignRecovery::designChanged(bool unsaved)
{
    if (!active)
        return;
    if (!unsaved) {
        timer.stop();
        removeCopy();
        return;
    }
    // Each change puts the copy off, but a long stream of changes not for ever.
    if (!timer.isActive())
        pendingSince.start();
    const qint64 left = LongestWaitMs - pendingSince.elapsed();
    timer.start(int(std::clamp<qint64>(left, 0, delayMs)));
}

bool TbDesignRecovery::writeNow()
{
    timer.stop();
    if (!active || !doc)
        return false;
    QDomDocument dom = doc->toDom();
    QDomElement root = dom.documentElement();
    QDomElement note = dom.createElement(NoteTag);
    root.appendChild(note);
    appendTextElement(dom, note, SessionTag, session());
    appendTextElement(dom, note, ProjectTag, projectPath ? projectPath() : QString());
    QDir().mkpath(QFileInfo(copyPath()).absolutePath());
    const bool written = RdXmlFile::write(copyPath(), dom);
    if (!written && !failing)
        emit copyFailed();
    failing = !written;
    return written;
}

void TbDesignRecovery::stop()
{
    timer.stop();
    if (!active)
        return;
    active = false;
    removeCopy();
}

void TbDesignRecovery::keepCopy()
{
    if (active)
        writeNow();
    timer.stop();
    active = false;
}
