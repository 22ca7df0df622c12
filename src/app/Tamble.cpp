#include "Tamble.h"

#include "FrameBar.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "ResourceDirs.h"
#include "TamblePaper.h"
#include "TbBottomCtrlPane.h"
#include "TbCentPane.h"
#include "TBLeftCtrlPane.h"
#include "TbPaths.h"
#include "TbProjectArchive.h"
#include "TbProjectOpener.h"
#include "TextViewItem.h"
#include "TopInfoLabel.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainterPath>
#include <QScreen>
#include <QStatusBar>

namespace {

QString projectFile(const QString &name)
{
    return QDir(TbPaths::projectDir()).filePath(name);
}

// Scratch files beside the project folder, on the same file system, so that renames
// into it are atomic.
QString besideProjectFolder(const QString &name)
{
    return QFileInfo(TbPaths::projectDir()).absoluteDir().filePath(name);
}

} // namespace

Tamble::Tamble(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    setupUi();
    setWindowFlags(Qt::FramelessWindowHint);

    deleteAction = new QAction(tr("Delete"), this);
    deleteAction->setShortcuts(QKeySequence::Delete);
    addAction(deleteAction);
    connect(deleteAction, &QAction::triggered, this, &Tamble::OnDelete);

    doc = new RdTambleDoc(this);

    resize(1024, 768);
    setMinimumSize(850, 650);

    ui.statusBar->setStyleSheet(QStringLiteral("background-image:url(") + ResourceImageDir +
                                QStringLiteral("BarLayout.png)"));

    titleBar = new TopInfoLabel(this, this);
    titleBar->setGeometry(0, 0, width(), 77);
    titleBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titleBar->setStyleSheet(QStringLiteral("background-image:url(") + ResourceImageDir +
                            QStringLiteral("TitleBarBackGround.png)"));
    titleBar->show();

    leftPane = new TBLeftCtrlPane(this, this);
    bottomPane = new TbBottomCtrlPane(this, this);
    centPane = new TbCentPane(this, this);
    leftEdge = new FrameBar(true, this, this);
    rightEdge = new FrameBar(false, this, this);

    appCfg.load(TbPaths::appConfigFile());

    // Centre on the whole desktop (all screens), not on the available area.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->virtualGeometry();
        move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
    }

    if (appCfg.isMainwndMaximized())
        OnMaxmize();
}

Tamble::~Tamble() = default;

void Tamble::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TambleClass"));
    resize(600, 400);
    ui.centralWidget = new QWidget(this);
    ui.centralWidget->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(ui.centralWidget);
    ui.statusBar = new QStatusBar(this);
    ui.statusBar->setObjectName(QStringLiteral("statusBar"));
    setStatusBar(ui.statusBar);
    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

void Tamble::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("TambleClass", "Tamble"));
}

QString Tamble::templateFolder(int frameSize, int frameStyleIndex)
{
    static const char *const styles[] = {"ball", "heart", "star"};
    if (frameStyleIndex < 0 || frameStyleIndex > 2)
        return {};
    const QString size = frameSize ? QStringLiteral("./Resources/template/images/28/")
                                   : QStringLiteral("./Resources/template/images/18/");
    return size + QLatin1String(styles[frameStyleIndex]);
}

void Tamble::showProject()
{
    leftPane->setChoice(ProjectProps{doc->paperSize, doc->frameStyle});
    centPane->showDesign(true);
    showPhotoScale();
}

void Tamble::showPhotoScale()
{
    const TamblePaper *paper = doc->paper;
    if (paper && !paper->pageItems.isEmpty() && paper->pageItems.first())
        leftPane->showPhotoScale(paper->pageItems.first()->scale);
}

void Tamble::newProject()
{
    projectPath.clear();
    TbProjectArchive::clearProjectFolder();
    doc->resetPaper(ProjectProps{0, 0});
    showProject();
}

bool Tamble::openProject(const QString &path, QString *why)
{
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    // The file is checked and unpacked aside first: one that is not a project leaves the
    // design and its folder as they were, and a project file kept in the project folder
    // is not lost by the emptying below.
    TbProjectOpener opener(this);
    if (!opener.unpack(path))
        return fail(opener.reason());
    const QString unpacked = opener.folder();
    RdTambleDoc probe;
    if (!probe.load(unpacked + QStringLiteral("prjfile.xml")))
        return fail(tr("The file is not a Tamble project."));

    QDir().mkpath(TbPaths::projectDir());
    TbProjectArchive::clearProjectFolder();
    const QStringList files = opener.files();
    for (const QString &name : files)
        QFile::rename(unpacked + name, projectFile(name));
    const bool loaded = doc->load(projectFile(QStringLiteral("prjfile.xml")));
    showProject();
    return loaded;
}

RdTambleDoc *Tamble::document() const
{
    return doc;
}

TbCentPane *Tamble::centralPane() const
{
    return centPane;
}

QList<QAction *> Tamble::languageActions() const
{
    return langActions;
}

void Tamble::chooseFrameSize(int size)
{
    frameSize = size;
    doc->setPaperProps(ProjectProps{size ? 1 : 0, doc->frameStyle});
    const QString folder = templateFolder(frameSize, frameStyleIndex);
    if (!folder.isEmpty())
        centPane->showTemplates(folder);
}

void Tamble::chooseFrameStyle(int index)
{
    frameStyleIndex = index;
    int style = doc->frameStyle;
    if (index >= 0 && index <= 2)
        style = index + 1;
    doc->setPaperProps(ProjectProps{doc->paperSize, style});
    const QString folder = templateFolder(frameSize, frameStyleIndex);
    if (!folder.isEmpty())
        centPane->showTemplates(folder);
}

void Tamble::rotatePhoto(int degrees)
{
    centPane->rotatePhoto(degrees);
}

void Tamble::scalePhoto(double scale)
{
    centPane->scalePhoto(scale);
}

void Tamble::choosePhotoFolder()
{
    QString start;
    appCfg.getLastPictureViewFolder(start);
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Open Directory"), start,
                                                             QFileDialog::ShowDirsOnly |
                                                                 QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    centPane->showPhotos(folder);
    appCfg.setLastPictureViewFolder(folder);
}

void Tamble::useTemplate(const QString &path)
{
    centPane->setTemplate(path);
}

void Tamble::usePhoto(const QString &path)
{
    // The photo is copied into the project folder so that the project file carries it.
    centPane->setPhoto(TbProjectArchive::adoptPhoto(path));
    showPhotoScale();
}

void Tamble::onSelectionChanged(TBPhotoEditViewItem *, TextViewItem *text)
{
    const RdTextItm *record = text ? text->model.data() : nullptr;
    if (!record) {
        bottomPane->showTextEditor(2, QString(), false);
        return;
    }
    bottomPane->showTextEditor(0, record->content, record->enableShadow);
}

void Tamble::storeTextGeometry(const QRectF &rect)
{
    centPane->storeTextGeometry(rect);
}

void Tamble::storeTextGeometryAndAngle(const QRectF &rect, double angle)
{
    centPane->storeTextGeometryAndAngle(rect, angle);
}

void Tamble::setTextShadow(bool on)
{
    centPane->setTextShadow(on);
}

void Tamble::setTextHAlign(int code)
{
    centPane->setTextHAlign(code);
}

void Tamble::setTextVAlign(int code)
{
    centPane->setTextVAlign(code);
}

void Tamble::setTextHtml(const QString &html)
{
    centPane->setTextHtml(html);
}

void Tamble::OnClose()
{
    close();
}

void Tamble::OnMaxmize()
{
    appCfg.setMainwndMaximized(true);
    normalGeometry = geometry();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.topLeft());
        resize(area.size());
    }
}

void Tamble::OnMinimize()
{
    showMinimized();
}

void Tamble::OnRestore()
{
    appCfg.setMainwndMaximized(false);
    move(normalGeometry.topLeft());
    resize(normalGeometry.size());
}

void Tamble::OnPrint()
{
    // Printing comes with the print job.
}

void Tamble::OnOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open the project file"), QString(),
                                                      QStringLiteral("Tamble File(*.tb)"));
    if (path.isEmpty())
        return;
    if (!openProject(path))
        return;
    // Save goes back to the file the design came from, never to an earlier project's; a
    // file that was in the project folder is gone with the folder's old contents.
    projectPath = TbProjectArchive::isInsideProjectFolder(path) ? QString() : path;
}

void Tamble::OnSave()
{
    if (projectPath.isEmpty()) {
        QFileDialog dialog(this, tr("Save the project file"), QString(),
                           QStringLiteral("Tamble File(*.tb)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("tb"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        const QString chosen = dialog.selectedFiles().constFirst();
        if (chosen.isEmpty())
            return;
        if (TbProjectArchive::isInsideProjectFolder(chosen)) {
            QMessageBox::warning(this, tr("Save the project file"),
                                 tr("The project folder is emptied for every design. Please "
                                    "save the project file in another folder."));
            return;
        }
        projectPath = chosen;
    }
    saveProject();
}

bool Tamble::saveProject(QString *why)
{
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    // Each step must succeed before the project file is touched: an archive of a stale
    // description, or a half-copied file, must never replace a good project file.
    if (TbProjectArchive::isInsideProjectFolder(projectPath))
        return fail(tr("The project folder is emptied for every design. Please save the "
                       "project file in another folder."));
    if (TbProjectArchive::archiver().isEmpty())
        return fail(tr("The archiver bsdtar is missing; it is needed to save project files."));
    const QString unchanged = tr("The project could not be saved, and the file that was "
                                 "there is unchanged. The disk may be full, or the folder "
                                 "may not be writable.");
    QDir().mkpath(TbPaths::projectDir());
    if (!doc->save(projectFile(QStringLiteral("prjfile.xml"))))
        return fail(unchanged);
    const QString archive = besideProjectFolder(QStringLiteral("prj.save.tar"));
    QFile::remove(archive);
    bool saved = TbProjectArchive::pack(archive) && QFile::exists(archive) &&
                 TbProjectArchive::replaceFile(archive, projectPath);
    QFile::remove(archive);
    return saved || fail(unchanged);
}

void Tamble::OnLangchg()
{
    // Switching languages comes with the translations.
}

void Tamble::OnDelete()
{
    centPane->deleteText();
}

void Tamble::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int s = ui.statusBar->height();

    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, w, h), 1, 1, Qt::RelativeSize);
    setMask(QRegion(outline.toFillPolygon().toPolygon(), Qt::OddEvenFill));

    titleBar->setGeometry(0, 0, w, 77);
    leftPane->setGeometry(2, 77, 242, h - s - 79);
    centPane->setGeometry(244, 77, w - 246, h - s - 183);
    bottomPane->setGeometry(246, h - s - 106, w - 248, 105);
    leftEdge->setGeometry(0, 73, 2, h);
    rightEdge->setGeometry(w - 2, 73, 2, h);
}

void Tamble::closeEvent(QCloseEvent *event)
{
    appCfg.save(TbPaths::appConfigFile());
    QMainWindow::closeEvent(event);
}
