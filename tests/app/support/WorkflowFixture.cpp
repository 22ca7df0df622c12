/*
 * Sets up what the workflow tests work on: a program folder on disk, a drawn photo and saved
 * projects. A project is made by driving a Tamble window that is never shown, with its template
 * looked up under the working directory, so that must be the program folder before makeProject or
 * templatePath is called. Failures come back as false or as an empty value.
 */
#include "WorkflowFixture.h"

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "Tamble.h"
#include "TamblePaper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace WorkflowFixture {

namespace {
// Indexed by frameStyle - 1, so frameStyle must be 1 to 3: 2 gives "heart".
const char *const Styles[] = {"ball", "heart", "star"};
} // namespace

bool makeProgramFolder(const QString &dir)
{
    const QDir folder(dir);
    const QString program = programIn(dir);
    // QFile::copy does not overwrite, so a program left from an earlier call has to go first.
    QFile::remove(program);
    return QFile::copy(QStringLiteral(TAMBLE_EXECUTABLE), program) &&
           QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner) &&
           QFile::link(QStringLiteral(TAMBLE_PROGRAM_DIR "/Resources"),
                       folder.filePath(QStringLiteral("Resources"))) &&
           folder.mkpath(QStringLiteral("prj"));
}

QString programIn(const QString &dir)
{
    return QDir(dir).filePath(QStringLiteral("tamble"));
}

bool writePhoto(const QString &path, const QSize &size, const char *format)
{
    // The new image's pixels are uninitialised; the gradient fill below covers them all.
    QImage photo(size, QImage::Format_RGB32);
    QPainter p(&photo);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(30, 110, 200));
    sky.setColorAt(1, QColor(250, 200, 80));
    p.fillRect(photo.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 60));
    p.drawEllipse(
        QRectF(size.width() * 0.2, size.height() * 0.2, size.width() * 0.3, size.height() * 0.4));
    p.setBrush(QColor(20, 140, 60));
    p.drawRect(QRectF(size.width() * 0.55, size.height() * 0.5, size.width() * 0.35,
                      size.height() * 0.35));
    // The painter must let go of the image before it is saved.
    p.end();
    return photo.save(path, format, 92);
}

// Sorting by name keeps an index on the same file. templatePath(1, "heart") gives the first PNG in
// 28/heart; an index past the end gives an empty string.
QString templatePath(int paperSize, const QString &style, int index)
{
    QDir folder(QDir::current().filePath(
        QStringLiteral("Resources/template/images/") +
        (paperSize ? QStringLiteral("28/") : QStringLiteral("18/")) + style));
    const QStringList files = folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    return index < files.size() ? folder.filePath(files.at(index)) : QString();
}

bool makeProject(const QString &path, int paperSize, int frameStyle, const QString &photo,
                 double scale, const QString &caption)
{
    Tamble w;
    w.newProject();
    w.chooseFrameSize(paperSize);
    w.chooseFrameStyle(frameStyle - 1);
    w.useTemplate(templatePath(paperSize, QLatin1String(Styles[frameStyle - 1])));
    if (!photo.isEmpty())
        w.usePhoto(photo);
    // Applied with or without a photo.
    w.doc->paper->pageItems.first()->scale = scale;
    if (!caption.isEmpty()) {
        w.doc->paper->addTextItem(nullptr);
        w.doc->paper->textItems.last()->content = caption;
    }
    w.projectPath = path;
    return w.saveProject();
}

// An unreadable file and an empty one both give an empty array.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces old content; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace WorkflowFixture
