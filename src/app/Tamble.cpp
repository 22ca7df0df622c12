// The window itself, its panes and the edits they ask for. The rest of the window is kept
// by concern: project files (TambleFiles.cpp), undo and redo (TambleHistory.cpp), templates
// and photos being browsed (TambleBrowsing.cpp), print and export (TamblePrint.cpp) and the
// interface languages (TambleLanguages.cpp).

#include "Tamble.h"

#include "FrameBar.h"
#include "MyEditBox.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "ResourceDirs.h"
#include "TamblePaper.h"
#include "TbBottomCtrlPane.h"
#include "TbCaptionDocument.h"
#include "TbCentPane.h"
#include "TbCommands.h"
#include "TbDesignHistory.h"
#include "TbDesignRecovery.h"
#include "TbDesignState.h"
#include "TbFacePlacement.h"
#include "TBLeftCtrlPane.h"
#include "TbMessages.h"
#include "TbPaths.h"
#include "TBPhotoEditScene.h"
#include "TbPhotoEditView.h"
#include "TBPhotoEditViewItem.h"
#include "TbPhotoIntake.h"
#include "TbPrjCtrlPane.h"
#include "TbRtlPlacement.h"
#include "TextEdit.h"
#include "TextViewItem.h"
#include "TopInfoLabel.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace {

// How long a note in the status bar stays.
constexpr int StatusMs = 15000;

} // namespace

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
    connect(recovery, &TbDesignRecovery::copyFailed, this,
            [this] { TbMessages::recoveryNotKept(this, TbPaths::projectDir()); });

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
    // New, Open, Save, Save As, Print, Export, Help and Quit, with the desktop's keys.
    commands = new TbCommands(this);
    // A project file dropped on the window opens; a photo dropped on the paper is placed.
    setAcceptDrops(true);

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
    titleBar->btnMenu->setMenu(commands->menu);
    // F10 opens the menu, as it opens a window's first menu on the desktops.
    auto *menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, titleBar->btnMenu, &QPushButton::showMenu);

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

    setUpFacePlacement();

    connect(history, &TbDesignHistory::changed, this, &Tamble::showHistory);
    showHistory();
    showTitle();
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

RdPageItm *Tamble::firstPage() const
{
    const TamblePaper *paper = doc ? doc->paper : nullptr;
    return paper && !paper->pageItems.isEmpty() ? paper->pageItems.first() : nullptr;
}

void Tamble::showNote(const QString &note)
{
    ui.statusBar->showMessage(note, StatusMs);
}

void Tamble::showPhotoScale()
{
    const TamblePaper *paper = doc->paper;
    if (paper && !paper->pageItems.isEmpty() && paper->pageItems.first())
        leftPane->showPhotoScale(paper->pageItems.first()->scale);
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
    RdPageItm *page = firstPage();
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
    // Moves it, within the step just noted, once its faces are found.
    facePlacement->photoPlaced();
}

void Tamble::tellPhotoRefused(int outcome, const QString &path, const QSize &pixels)
{
    if (outcome == TbPhotoIntake::NotCopied)
        TbMessages::photoNotCopied(this, path, TbPaths::projectDir());
    else if (outcome == TbPhotoIntake::TooLarge)
        showNote(TbMessages::photoTooLarge(path, pixels));
    else
        showNote(TbMessages::photoUnreadable(path));
}

void Tamble::onSelectionChanged(TBPhotoEditViewItem *, TextViewItem *text)
{
    RdTextItm *record = text ? text->model.data() : nullptr;
    // A caption left empty would stay as an invisible box that catches the clicks meant for
    // what lies under it.
    // It goes once the selection has settled (a caption just added is in the design by
    // then), unless it is selected again meanwhile.
    RdTextItm *left = editedCaption.data();
    editedCaption = record;
    if (left && left != record && !restoring) {
        QTimer::singleShot(0, this, [this, gone = QPointer<RdTextItm>(left)] {
            if (gone && gone != editedCaption)
                dropEmptyCaption(gone);
        });
    }
    if (!record) {
        bottomPane->showTextEditor(2, QString(), false);
        return;
    }
    bottomPane->showTextEditor(0, record->content, record->enableShadow);
    if (bottomPane->textEditor)
        bottomPane->textEditor->setAlignType(record->alignType);
}

void Tamble::dropEmptyCaption(RdTextItm *caption)
{
    auto *scene = qobject_cast<TBPhotoEditScene *>(centPane->editView->scene());
    if (!scene || !doc->paper->textItems.contains(caption) ||
        !TbCaptionDocument::captionWords(caption->content).trimmed().isEmpty())
        return;
    const TbDesignState before = TbDesignState::of(doc);
    scene->removeCaption(caption);
    noteEdit(before);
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

void Tamble::OnDelete()
{
    const TbDesignState before = TbDesignState::of(doc);
    centPane->deleteText();
    noteEdit(before);
}

RdTambleDoc *Tamble::document() const
{
    return doc;
}

TbCentPane *Tamble::centralPane() const
{
    return centPane;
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
