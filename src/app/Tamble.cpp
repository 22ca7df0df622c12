#include "Tamble.h"

#include "FrameBar.h"
#include "MyEditBox.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "ResourceDirs.h"
#include "TamblePaper.h"
#include "TbBottomCtrlPane.h"
#include "TbCentPane.h"
#include "TbDesignHistory.h"
#include "TbDesignRecovery.h"
#include "TbDesignState.h"
#include "TbDialogFolders.h"
#include "TbExportUi.h"
#include "TbLanguageTable.h"
#include "TBLeftCtrlPane.h"
#include "TbMessages.h"
#include "TbOpenProgress.h"
#include "TbPaths.h"
#include "TBPhotoEditScene.h"
#include "TbPhotoEditView.h"
#include "TBPhotoEditViewItem.h"
#include "TbPhotoIntake.h"
#include "TbPrintJob.h"
#include "TbPrjCtrlPane.h"
#include "TbProjectArchive.h"
#include "TbProjectOpener.h"
#include "TbRtlPlacement.h"
#include "TextEdit.h"
#include "TextViewItem.h"
#include "TopInfoLabel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTextCursor>
#include <QTimer>
#include <QTranslator>
#include <QUndoStack>

#include <algorithm>
#include <utility>

namespace {

QString projectFile(const QString &name)
{
    return QDir(TbPaths::projectDir()).filePath(name);
}

const QString LanguageFolder = QStringLiteral("./lang/");

// The one translation installed in the application; its parent is the main window.
QPointer<QTranslator> &installedTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

// Scratch files beside the project folder, on the same file system, so that renames
// into it are atomic.
QString besideProjectFolder(const QString &name)
{
    return QFileInfo(TbPaths::projectDir()).absoluteDir().filePath(name);
}

// How long a note in the status bar stays.
constexpr int StatusMs = 15000;
// How often a handed-over file looks whether the dialog in its way has closed.
constexpr int HandOverRetryMs = 250;

RdPageItm *firstPage(const RdTambleDoc *doc)
{
    const TamblePaper *paper = doc ? doc->paper : nullptr;
    return paper && !paper->pageItems.isEmpty() ? paper->pageItems.first() : nullptr;
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

struct Tamble::BrowseStart
{
    ProjectProps props;
    int frameSize = 0;
    int frameStyleIndex = 0;
    // Where the history stood.
    int step = 0;
};

Tamble::Tamble(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    setupUi();
    setWindowFlags(Qt::FramelessWindowHint);
    // Before the design control pane, which lists the language actions in its menu.
    buildLanguageMenu();

    deleteAction = new QAction(tr("Delete"), this);
    deleteAction->setShortcuts(QKeySequence::Delete);
    addAction(deleteAction);
    connect(deleteAction, &QAction::triggered, this, &Tamble::OnDelete);

    doc = new RdTambleDoc(this);
    history = new TbDesignHistory(
        doc,
        [this](const TbDesignState &state, int caption, int cursor) {
            restoreDesign(state, caption, cursor);
        },
        [this] { return shownPaperSize(); }, this);
    recovery = new TbDesignRecovery(
        doc, [this] { return projectPath; }, this);

    undoAction = new QAction(tr("Undo"), this);
    undoAction->setShortcuts(QKeySequence::Undo);
    redoAction = new QAction(tr("Redo"), this);
    // The platform's redo key, and the two that users of other systems reach for.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence &key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        if (!redoKeys.contains(key))
            redoKeys.append(key);
    }
    redoAction->setShortcuts(redoKeys);
    addAction(undoAction);
    addAction(redoAction);
    connect(undoAction, &QAction::triggered, this, &Tamble::undoDesign);
    connect(redoAction, &QAction::triggered, this, &Tamble::redoDesign);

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

    // The panes place their children by hand; right-to-left languages mirror them. The
    // edge bars stay on the sides they resize.
    for (QWidget *pane : {static_cast<QWidget *>(titleBar), static_cast<QWidget *>(leftPane),
                          static_cast<QWidget *>(bottomPane->prjPane)})
        TbRtlPlacement::install(pane);
    TbRtlPlacement::install(this, {leftEdge, rightEdge});

    appCfg.load(TbPaths::appConfigFile());

    QString langName;
    QString langPath;
    appCfg.getLastLanguage(langName, langPath);
    if (langName.isEmpty())
        langName = tr("English");
    applyLanguage(langName, langPath);
    checkLanguageAction(langName);

    // Centre on the whole desktop (all screens), not on the available area.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->virtualGeometry();
        move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
    }

    if (appCfg.isMainwndMaximized())
        OnMaxmize();

    connect(history, &TbDesignHistory::changed, this, &Tamble::showHistory);
    showHistory();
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
    // The template list follows the design now shown, not what was clicked before it.
    frameSize = doc->paperSize ? 1 : 0;
    frameStyleIndex = doc->frameStyle >= 1 && doc->frameStyle <= 3 ? doc->frameStyle - 1 : 0;
    leaveBrowsing();
    leftPane->setChoice(ProjectProps{doc->paperSize, doc->frameStyle});
    centPane->showDesign(true);
    showPhotoScale();
    history->reset();
}

void Tamble::startWith(const QString &project)
{
    // A design left unsaved by a run that was killed or crashed comes first: its photos are
    // in the project folder, which a new or opened design would empty.
    TbDesignRecovery::Found left;
    if (TbDesignRecovery::find(&left)) {
        if (TbMessages::askToRestore(this, left.written, left.projectPath) &&
            restoreLeftDesign(left.projectPath)) {
            recovery->start();
            // The file the program was started with comes next, as if handed over.
            if (!project.isEmpty())
                QTimer::singleShot(0, this, [this, project] { openHandedOver(project); });
            return;
        }
        TbDesignRecovery::removeCopy();
    }
    recovery->start();

    if (project.isEmpty()) {
        newProject();
        return;
    }
    QString why;
    if (openProject(project, &why)) {
        // Save goes back to the file the program was started with, like a design opened
        // with the open button; the recovery copy names it too.
        projectPath = TbProjectArchive::isInsideProjectFolder(project) ? QString() : project;
        lastProjectFile = project;
        return;
    }
    // A file that cannot be opened starts a new design instead of one left from before;
    // the user hears why once the window is up.
    newProject();
    QTimer::singleShot(0, this, [this, project, why] {
        TbMessages::openFailed(this, project, why, tr("A new design has been started instead."));
    });
}

bool Tamble::openDesignFile(const QString &path)
{
    QString why;
    if (!openProject(path, &why)) {
        TbMessages::openFailed(this, path, why, tr("The current design is unchanged."));
        return false;
    }
    // Save goes back to the file the design came from, never to an earlier project's; a
    // file that was in the project folder is gone with the folder's old contents.
    projectPath = TbProjectArchive::isInsideProjectFolder(path) ? QString() : path;
    lastProjectFile = path;
    return true;
}

bool Tamble::isDesignChanged() const
{
    return history->isChanged();
}

bool Tamble::restoreLeftDesign(const QString &projectFile)
{
    if (!TbDesignRecovery::restoreInto(doc))
        return false;
    projectPath = projectFile;
    if (!projectFile.isEmpty())
        lastProjectFile = projectFile;
    showProject();
    // The restored design differs from its file, or never had one, until it is saved.
    history->markUnsaved();
    return true;
}

void Tamble::noteEdit(const TbDesignState &before)
{
    history->note(before);
}

QSizeF Tamble::shownPaperSize() const
{
    const auto *scene = qobject_cast<TBPhotoEditScene *>(centPane->editView->scene());
    return scene ? scene->paperRect.size() : QSizeF();
}

bool Tamble::maySetDesignAside()
{
    if (!isDesignChanged())
        return true;
    switch (TbMessages::askToSave(this)) {
    case QMessageBox::Save:
        return saveDesign();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void Tamble::tellPhotoRefused(int outcome, const QString &path, const QSize &pixels)
{
    if (outcome == TbPhotoIntake::NotCopied)
        TbMessages::photoNotCopied(this, path, TbPaths::projectDir());
    else if (outcome == TbPhotoIntake::TooLarge)
        ui.statusBar->showMessage(TbMessages::photoTooLarge(path, pixels), StatusMs);
    else
        ui.statusBar->showMessage(TbMessages::photoUnreadable(path), StatusMs);
}

void Tamble::startBrowsing()
{
    if (browseStart || centPane->editView->isHidden())
        return;
    browseStart.reset(new BrowseStart{ProjectProps{doc->paperSize, doc->frameStyle}, frameSize,
                                      frameStyleIndex, history->stack()->index()});
}

void Tamble::leaveBrowsing()
{
    browseStart.reset();
}

void Tamble::returnToDesign()
{
    if (browseStart) {
        const std::unique_ptr<BrowseStart> start = std::move(browseStart);
        if (history->onlySince(start->step, {TbDesignState::PaperSize, TbDesignState::Style})) {
            // Only sizes and styles were clicked: they are undone, and the design is as it
            // was, saved or not as it was.
            history->goTo(start->step);
        } else {
            // A caption added meanwhile stays.
            const TbDesignState before = TbDesignState::of(doc);
            doc->setPaperProps(start->props);
            leftPane->setChoice(start->props);
            noteEdit(before);
        }
        frameSize = start->frameSize;
        frameStyleIndex = start->frameStyleIndex;
    }
    centPane->showDesign(false);
}

void Tamble::designEdited()
{
    history->noteChange();
}

void Tamble::photoWheelBurst(bool started)
{
    // A wheel zoom reaches the design from the canvas itself: one burst is one step.
    editGesture(started);
}

void Tamble::editGesture(bool started)
{
    if (started)
        history->beginGesture();
    else
        history->endGesture();
}

void Tamble::undoDesign()
{
    history->undo();
}

void Tamble::redoDesign()
{
    history->redo();
}

void Tamble::showHistory()
{
    const QUndoStack *stack = history->stack();
    undoAction->setEnabled(stack->canUndo());
    redoAction->setEnabled(stack->canRedo());
    if (leftPane)
        leftPane->showHistory(stack->canUndo(), stack->undoText(), stack->canRedo(),
                              stack->redoText());
    recovery->designChanged(history->isChanged());
}

void Tamble::restoreDesign(const TbDesignState &state, int caption, int cursor)
{
    const int selected = selectedCaption();
    const RdPageItm *page = firstPage(doc);
    const QString framePath = page ? page->framePath : QString();
    const QString imagePath = page ? page->imagePath : QString();
    const bool rebuild = state.applyTo(doc);
    frameSize = doc->paperSize ? 1 : 0;
    frameStyleIndex = doc->frameStyle >= 1 && doc->frameStyle <= 3 ? doc->frameStyle - 1 : 0;
    leaveBrowsing();
    leftPane->setChoice(ProjectProps{doc->paperSize, doc->frameStyle});
    // The same records: the canvas is laid out again in place, and what is selected stays
    // selected. Only another template or photo has to be loaded.
    page = firstPage(doc);
    if (!rebuild && page && page->viewItem &&
        (page->framePath != framePath || page->imagePath != imagePath))
        page->viewItem->buildFromModel();
    centPane->showDesign(rebuild);
    showPhotoZoom();
    const int captions = int(doc->paper->textItems.size());
    if (caption < 0 || caption >= captions)
        caption = !rebuild && selected < captions ? selected : -1;
    selectCaption(caption, cursor);
}

int Tamble::selectedCaption() const
{
    const auto *scene = qobject_cast<TBPhotoEditScene *>(centPane->editView->scene());
    const RdTextItm *record =
        scene && scene->currentText ? scene->currentText->model.data() : nullptr;
    return record ? int(doc->paper->textItems.indexOf(record)) : -1;
}

void Tamble::selectCaption(int index, int cursor)
{
    auto *scene = qobject_cast<TBPhotoEditScene *>(centPane->editView->scene());
    const QList<RdTextItm *> &texts = doc->paper->textItems;
    RdTextItm *record = index >= 0 && index < texts.size() ? texts.at(index) : nullptr;
    TextViewItem *item = record ? record->viewItem : nullptr;
    if (!scene || !item) {
        // Nothing to edit: the project buttons come back.
        if (bottomPane->textEditor)
            onSelectionChanged(nullptr, nullptr);
        return;
    }
    if (scene->currentText != item) {
        // The editor is made anew for the caption, with its text.
        scene->selectItems(nullptr, item);
    } else if (bottomPane->textEditor) {
        TextEdit *editor = bottomPane->textEditor;
        if (cursor >= 0)
            editor->setItemHtml(record->content);
        editor->setShadowChecked(record->enableShadow);
        editor->setAlignType(record->alignType);
    }
    if (cursor >= 0 && bottomPane->textEditor) {
        // The cursor goes where the change was, as in a text editor.
        QTextEdit *box = bottomPane->textEditor->editBox;
        QTextCursor at = box->textCursor();
        at.setPosition(std::clamp(cursor, 0, box->document()->characterCount() - 1));
        box->setTextCursor(at);
    }
}

void Tamble::showPhotoZoom()
{
    const RdPageItm *page = firstPage(doc);
    if (!page)
        return;
    const double ppi =
        page->viewItem
            ? page->viewItem->printResolution(TBPhotoEditScene::paperWidthInches(doc->paperSize))
            : 0.0;
    photoZoomChanged(page->scale, ppi);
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
    TbProjectOpener opener;
    TbOpenProgress progress(&opener, this);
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
    startBrowsing();
    const TbDesignState before = TbDesignState::of(doc);
    frameSize = size;
    doc->setPaperProps(ProjectProps{size ? 1 : 0, doc->frameStyle});
    noteEdit(before);
    const QString folder = templateFolder(frameSize, frameStyleIndex);
    if (!folder.isEmpty())
        centPane->showTemplates(folder);
}

void Tamble::chooseFrameStyle(int index)
{
    startBrowsing();
    const TbDesignState before = TbDesignState::of(doc);
    frameStyleIndex = index;
    int style = doc->frameStyle;
    if (index >= 0 && index <= 2)
        style = index + 1;
    doc->setPaperProps(ProjectProps{doc->paperSize, style});
    noteEdit(before);
    const QString folder = templateFolder(frameSize, frameStyleIndex);
    if (!folder.isEmpty())
        centPane->showTemplates(folder);
}

void Tamble::rotatePhoto(int degrees)
{
    const TbDesignState before = TbDesignState::of(doc);
    centPane->rotatePhoto(degrees);
    leaveBrowsing();
    noteEdit(before);
}

void Tamble::scalePhoto(double scale)
{
    const TbDesignState before = TbDesignState::of(doc);
    centPane->scalePhoto(scale);
    leaveBrowsing();
    // While the slider is held, its moves make one step.
    history->noteStep(before);
    // A zoom the frame refused leaves the slider where the photo's scale is.
    showPhotoScale();
}

void Tamble::choosePhotoFolder()
{
    QString last;
    appCfg.getLastPictureViewFolder(last);
    const QString start = TbDialogFolders::photoFolder(last);
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Open Directory"), start,
                                                             QFileDialog::ShowDirsOnly |
                                                                 QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    startBrowsing();
    centPane->showPhotos(folder);
    appCfg.setLastPictureViewFolder(folder);
}

void Tamble::useTemplate(const QString &path)
{
    const TbDesignState before = TbDesignState::of(doc);
    centPane->setTemplate(path);
    leaveBrowsing();
    noteEdit(before);
}

void Tamble::usePhoto(const QString &path)
{
    // The photo is copied into the project folder so that the project file carries it; a
    // file that is no picture, or cannot be copied, leaves the design and the folder be.
    QString stored;
    bool newCopy = false;
    QSize pixels;
    const TbPhotoIntake::Outcome outcome = TbPhotoIntake::take(path, &stored, &newCopy, &pixels);
    if (outcome != TbPhotoIntake::Taken) {
        tellPhotoRefused(outcome, path, pixels);
        return;
    }
    RdPageItm *page = firstPage(doc);
    const TbDesignState before = TbDesignState::of(doc);
    const QString oldPath = page ? page->imagePath : QString();
    const double oldLeft = page ? page->imgLeftOff : -1.0;
    const double oldTop = page ? page->imgTopOff : -1.0;
    // A new photo starts unturned and fitted; the old one goes back as it was.
    const double oldScale = page ? page->scale : 1.0;
    const int oldRotate = page ? page->rotate : 0;
    centPane->setPhoto(stored);
    if (page && page->viewItem && page->viewItem->photoImage.isNull()) {
        // The header promised a picture that the data did not hold: put the old photo back
        // where it was.
        if (newCopy)
            QFile::remove(TbPaths::localPath(stored));
        centPane->setPhoto(oldPath);
        page->scale = oldScale;
        page->rotate = oldRotate;
        page->imgLeftOff = oldLeft;
        page->imgTopOff = oldTop;
        if (page->viewItem)
            page->viewItem->buildFromModel();
        showPhotoScale();
        tellPhotoRefused(TbPhotoIntake::Unreadable, path, pixels);
        return;
    }
    leaveBrowsing();
    showPhotoScale();
    noteEdit(before);
}

void Tamble::onSelectionChanged(TBPhotoEditViewItem *, TextViewItem *text)
{
    const RdTextItm *record = text ? text->model.data() : nullptr;
    if (!record) {
        bottomPane->showTextEditor(2, QString(), false);
        return;
    }
    bottomPane->showTextEditor(0, record->content, record->enableShadow);
    if (bottomPane->textEditor)
        bottomPane->textEditor->setAlignType(record->alignType);
}

void Tamble::storeTextGeometry(const QRectF &rect)
{
    const TbDesignState before = TbDesignState::of(doc);
    centPane->storeTextGeometry(rect);
    // A caption dragged, resized or turned with the mouse is one step.
    history->noteStep(before);
}

void Tamble::storeTextGeometryAndAngle(const QRectF &rect, double angle)
{
    const TbDesignState before = TbDesignState::of(doc);
    centPane->storeTextGeometryAndAngle(rect, angle);
    history->noteStep(before);
}

void Tamble::setTextShadow(bool on)
{
    const TbDesignState before = TbDesignState::of(doc);
    centPane->setTextShadow(on);
    noteEdit(before);
}

void Tamble::setTextHAlign(int code)
{
    const TbDesignState before = TbDesignState::of(doc);
    centPane->setTextHAlign(code);
    noteEdit(before);
}

void Tamble::setTextVAlign(int code)
{
    const TbDesignState before = TbDesignState::of(doc);
    centPane->setTextVAlign(code);
    noteEdit(before);
}

void Tamble::setTextHtml(const QString &html)
{
    const TbDesignState before = TbDesignState::of(doc);
    centPane->setTextHtml(html);
    noteEdit(before);
}

void Tamble::photoZoomChanged(double scale, double pixelsPerInch)
{
    if (!leftPane)
        return;
    leftPane->showPhotoScale(scale);
    leftPane->showPrintResolution(pixelsPerInch);
}

void Tamble::focusTextEditor()
{
    if (bottomPane->textEditor)
        bottomPane->textEditor->editBox->setFocus(Qt::OtherFocusReason);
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
    TbPrintJob job(this, this);
    job.setDocumentName(exportBaseName());
    if (job.run() == TbPrintJob::Failed)
        QMessageBox::warning(this, tr("Print"), job.errorString());
}

QString Tamble::exportBaseName() const
{
    return projectPath.isEmpty() ? tr("balloon") : QFileInfo(projectPath).completeBaseName();
}

void Tamble::OnExportPdf()
{
    TbExportUi::exportPdf(this, this, exportBaseName());
}

void Tamble::OnExportPng()
{
    TbExportUi::exportPng(this, this, exportBaseName());
}

void Tamble::OnOpen()
{
    if (!maySetDesignAside())
        return;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open the project file"), TbDialogFolders::projectFolder(lastProjectFile),
        tr("Tamble File(*.tb)"));
    if (path.isEmpty())
        return;
    openDesignFile(path);
}

void Tamble::OnSave()
{
    saveDesign();
}

bool Tamble::saveDesign()
{
    if (projectPath.isEmpty()) {
        QFileDialog dialog(this, tr("Save the project file"),
                           TbDialogFolders::projectFolder(lastProjectFile),
                           tr("Tamble File(*.tb)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("tb"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        const QString chosen = dialog.selectedFiles().constFirst();
        if (chosen.isEmpty())
            return false;
        if (TbProjectArchive::isInsideProjectFolder(chosen)) {
            QMessageBox::warning(this, tr("Save the project file"),
                                 tr("The project folder is emptied for every design. Please "
                                    "save the project file in another folder."));
            return false;
        }
        projectPath = chosen;
    }
    QString why;
    if (!saveProject(&why)) {
        const QString failed = projectPath;
        // There is no "save as": the next Save asks where, so that the user can choose
        // another place than the one that failed.
        projectPath.clear();
        TbMessages::saveFailed(this, failed, why);
        return false;
    }
    lastProjectFile = projectPath;
    history->markSaved();
    ui.statusBar->showMessage(tr("Saved as \"%1\".").arg(shownPath(projectPath)), StatusMs);
    return true;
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
        return fail(tr("The project folder is emptied for every design, so no project file "
                       "can be kept in it."));
    QDir().mkpath(TbPaths::projectDir());
    if (!doc->save(projectFile(QStringLiteral("prjfile.xml"))))
        return fail(tr("The design's description could not be written into the project "
                       "folder %1.")
                        .arg(shownPath(TbPaths::projectDir())));
    if (TbProjectArchive::archiver().isEmpty())
        return fail(tr("The archiver bsdtar, which makes project files, is not installed."));
    const QString archive = besideProjectFolder(QStringLiteral("prj.save.tar"));
    QFile::remove(archive);
    if (!TbProjectArchive::pack(archive) || !QFile::exists(archive)) {
        QFile::remove(archive);
        return fail(tr("The project folder could not be packed into a project file; the disk "
                       "may be full."));
    }
    const bool copied = TbProjectArchive::replaceFile(archive, projectPath);
    QFile::remove(archive);
    if (!copied) {
        const QFileInfo folder(QFileInfo(projectPath).absolutePath());
        if (!folder.isDir())
            return fail(tr("The folder %1 does not exist.").arg(shownPath(folder.filePath())));
        if (!folder.isWritable())
            return fail(tr("There is no permission to write in the folder %1.")
                            .arg(shownPath(folder.filePath())));
        return fail(tr("The file could not be written completely; the disk may be full."));
    }
    return true;
}

void Tamble::OnLangchg()
{
    int index = -1;
    for (int i = 0; i < langActions.size(); ++i) {
        if (langActions.at(i)->isChecked()) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    // The name is taken in the language shown until now; that is the name stored.
    QString name;
    languageName(langCodes.at(index), name);
    QString path;
    applyLanguage(name, path);
    appCfg.setLastLanguage(name, path);
}

bool Tamble::languageName(const QString &code, QString &name)
{
    for (const TbLanguageTable::Language &language : TbLanguageTable::languages()) {
        if (language.codes.contains(code)) {
            name = tr(language.name);
            return true;
        }
    }
    return false;
}

bool Tamble::languageFile(const QString &name, QString &file)
{
    for (const TbLanguageTable::Language &language : TbLanguageTable::languages()) {
        if (tr(language.name) == name) {
            file = language.file;
            break;
        }
    }
    return true;
}

void Tamble::buildLanguageMenu()
{
    const QFileInfoList entries = QDir(LanguageFolder).entryInfoList();
    if (entries.isEmpty())
        return;
    delete langGroup;
    langGroup = new QActionGroup(this);
    langCodes.clear();
    langActions.clear();
    for (const QFileInfo &entry : entries) {
        const QString code = TbLanguageTable::codeOfFile(entry);
        QString name;
        if (code.isEmpty() || !languageName(code, name))
            continue;
        auto *action = new QAction(name, this);
        action->setStatusTip(name);
        action->setCheckable(true);
        langActions.append(action);
        langCodes.append(code);
        langGroup->addAction(action);
        if (name == tr("English"))
            action->setChecked(true);
        connect(action, &QAction::triggered, this, &Tamble::OnLangchg);
    }
}

void Tamble::applyLanguage(const QString &name, QString &path)
{
    // A stored path comes from a file the user can edit: a path that leads out of the
    // program's translations is not loaded, and the name decides instead.
    if (!path.isEmpty() && !TbLanguageTable::isInsideFolder(path, LanguageFolder))
        path.clear();
    if (path.isEmpty()) {
        QString file;
        languageFile(name, file);
        path = LanguageFolder + file;
    }

    QPointer<QTranslator> &translator = installedTranslator();
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    translator = new QTranslator(this);
    // A file that does not load leaves the source texts, English.
    (void)translator->load(path);
    QCoreApplication::installTranslator(translator);

    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);

    retranslateLanguageActions();
    leftPane->retranslate();
    bottomPane->retranslate();
    titleBar->retranslate();
}

void Tamble::checkLanguageAction(const QString &name)
{
    for (int i = 0; i < langActions.size() && i < langCodes.size(); ++i) {
        QString shown;
        if (languageName(langCodes.at(i), shown) && shown == name) {
            langActions.at(i)->setChecked(true);
            return;
        }
    }
}

void Tamble::retranslateLanguageActions()
{
    for (int i = 0; i < langActions.size() && i < langCodes.size(); ++i) {
        QString name;
        if (!languageName(langCodes.at(i), name))
            continue;
        langActions.at(i)->setText(name);
        langActions.at(i)->setStatusTip(name);
    }
}

void Tamble::OnDelete()
{
    const TbDesignState before = TbDesignState::of(doc);
    centPane->deleteText();
    noteEdit(before);
}

void Tamble::openHandedOver(const QString &path)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (path.isEmpty())
        return;
    // A dialog of ours is open (a question, a file dialog): the file waits until it closes.
    if (QApplication::activeModalWidget()) {
        pendingHandOver = path;
        QTimer::singleShot(HandOverRetryMs, this, [this] {
            const QString waiting = std::exchange(pendingHandOver, QString());
            if (!waiting.isEmpty())
                openHandedOver(waiting);
        });
        return;
    }
    if (maySetDesignAside())
        openDesignFile(path);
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
    if (!maySetDesignAside()) {
        event->ignore();
        return;
    }
    appCfg.save(TbPaths::appConfigFile());
    // The design has been saved or set aside: a normal end leaves no recovery copy.
    recovery->stop();
    QMainWindow::closeEvent(event);
}
