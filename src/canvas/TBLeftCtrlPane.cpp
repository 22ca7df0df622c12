/*
 * Builds the pane's widgets at fixed positions, styles them with images, and turns clicks and
 * slider moves into calls on the design host. Control runs both ways: the slots send the user's
 * choices to mainWindow, while setChoice, showPhotoScale and showHistory set the widgets from
 * outside without sending anything back. The slots do nothing when there is no host. The
 * constructor needs setupUi first, since the styling and the connections use the widgets it
 * creates. The undo and redo names are kept so that a language change can rebuild the tooltips.
 */
#include "TBLeftCtrlPane.h"

#include "ProjectProps.h"
#include "ResourceDirs.h"
#include "TbCentPane.h"
#include "TbDesignHost.h"
#include "TbPrintResolutionLabel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

// The rules are equally specific, so the later one wins: with :hover after :checked, a checked
// button under the pointer shows the hover image. An empty checked name leaves that rule out.
QString buttonStyle(const QString &normal, const QString &checked, const QString &hover)
{
    const QString dir = ResourceImageDir;
    QString style = QStringLiteral("QPushButton{background: transparent;}"
                                   "QPushButton{color:#404040}"
                                   "QPushButton{background-image:url(") +
                    dir + normal + QStringLiteral(")}");
    if (!checked.isEmpty())
        style += QStringLiteral("QPushButton:checked{background-image:url(") + dir + checked +
                 QStringLiteral(")}");
    style += QStringLiteral("QPushButton:hover{background-image:url(") + dir + hover +
             QStringLiteral(")}");
    return style;
}

// A button that is shown greyed out while it has nothing to do.
QString historyButtonStyle(const QString &name)
{
    // The disabled rule is appended last so that it wins over the normal and hover images.
    return buttonStyle(name + QStringLiteral(".png"), {}, name + QStringLiteral("_hover.png")) +
           QStringLiteral("QPushButton:disabled{background-image:url(") + ResourceImageDir + name +
           QStringLiteral("_disabled.png)}");
}

// A name in Latin letters with a sign, such as the paper "A3+", reads the same in a
// right-to-left interface: marked as left-to-right text, the sign stays where it is written
// instead of going to the front. Text with right-to-left letters of its own is left alone.
QString inWrittenOrder(const QString &text)
{
    for (const QChar c : text) {
        // Only strong right-to-left letters count. Digits and signs have weaker directions, so
        // "A4" and "A3+" both get the marks.
        const QChar::Direction d = c.direction();
        if (d == QChar::DirR || d == QChar::DirAL)
            return text;
    }
    const QChar mark(0x200E); // left-to-right mark
    return mark + text + mark;
}

QString withShortcut(const QString &text, QKeySequence::StandardKey key)
{
    const QKeySequence shortcut(key);
    // A platform may have no key for a standard action; the plain text then avoids empty brackets.
    // Otherwise "Undo" becomes, for example, "Undo (Ctrl+Z)".
    return shortcut.isEmpty()
               ? text
               : QStringLiteral("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText));
}

} // namespace

TBLeftCtrlPane::TBLeftCtrlPane(TbDesignHost *mainWindow, QWidget *parent)
    : QLabel(parent)
    , mainWindow(mainWindow)
{
    setupUi();

    const QString dir = ResourceImageDir;
    // The QLabel selector matches the pane itself and also the labels inside it. That is why
    // lbZoomPic gets a sheet of its own further down, which takes precedence over this background.
    setStyleSheet(QStringLiteral("QLabel{background-image:url(") + dir +
                  QStringLiteral("leftpanebg.png)}QLabel{color:#404040}"));

    const QList<QPushButton *> buttons = findChildren<QPushButton *>();
    for (QPushButton *b : buttons)
        b->setFlat(true);

    btnLang->setStyleSheet(
        buttonStyle(QStringLiteral("Lanage_btn.png"), {}, QStringLiteral("Lanage_btn_hover.png")));
    for (QPushButton *b : {btnA4Paper, btnA3Paper, btnBall, btnHeart, btnStar}) {
        // Without this the buttons would never enter the checked state that the style rule and the
        // two button groups below rely on.
        b->setCheckable(true);
        b->setStyleSheet(buttonStyle(QStringLiteral("menu_btn.png"),
                                     QStringLiteral("menu_btn_hover.png"),
                                     QStringLiteral("menu_btn_hover.png")));
    }
    btnPhoto->setStyleSheet(buttonStyle(QStringLiteral("menu_long_btn.png"), {},
                                        QStringLiteral("menu_long_btn_hover.png")));
    btnRotateR->setStyleSheet(
        buttonStyle(QStringLiteral("rrbtn.png"), {}, QStringLiteral("rrbtn_hover.png")));
    btnRotateL->setStyleSheet(
        buttonStyle(QStringLiteral("rlbtn.png"), {}, QStringLiteral("rlbtn_hover.png")));
    btnText->setStyleSheet(
        buttonStyle(QStringLiteral("addtxt.png"), {}, QStringLiteral("addtxthover.png")));
    btnUndo->setStyleSheet(historyButtonStyle(QStringLiteral("undo")));
    btnRedo->setStyleSheet(historyButtonStyle(QStringLiteral("redo")));
    // The keyboard reaches both through their shortcuts; focus would only leave the design.
    btnUndo->setFocusPolicy(Qt::NoFocus);
    btnRedo->setFocusPolicy(Qt::NoFocus);
    showHistory(false, {}, false, {});

    // The menu belongs to the main window, like the language actions it lists.
    auto *langMenu = new QMenu(parent);
    if (mainWindow)
        langMenu->addActions(mainWindow->languageActions());
    btnLang->setMenu(langMenu);

    // A button group is exclusive by default: checking one button unchecks the others, and a click
    // cannot uncheck the current one. The paper group starts on A4, the style group with nothing
    // checked.
    sizeGroup = new QButtonGroup(this);
    sizeGroup->addButton(btnA3Paper);
    sizeGroup->addButton(btnA4Paper);
    styleGroup = new QButtonGroup(this);
    styleGroup->addButton(btnBall);
    styleGroup->addButton(btnHeart);
    styleGroup->addButton(btnStar);
    btnA4Paper->setChecked(true);

    lbZoomPic->setStyleSheet(QStringLiteral("background-image:url(") + dir +
                             QStringLiteral("ZoomInOut.png)"));

    sliderPhotoScale->setRange(0, 500);
    sliderPhotoScale->setSingleStep(1);
    sliderPhotoScale->setPageStep(2);
    // Position 249 is scale 1.0 (249 / 250 + 0.004). It is set before valueChanged is connected,
    // so building the pane sends no scale to the host.
    sliderPhotoScale->setValue(249);

    orv_label->setPixmap(QPixmap(dir + QStringLiteral("orvekLOGO.png")));

    // The buttons are connected through clicked, which setChecked does not emit. setChoice can
    // therefore check buttons without running the slots and sending the choice back to the host.
    connect(btnText, &QPushButton::clicked, this, &TBLeftCtrlPane::OnAddText);
    connect(btnPhoto, &QPushButton::clicked, this, &TBLeftCtrlPane::OnPhoto);
    connect(btnA3Paper, &QPushButton::clicked, this, &TBLeftCtrlPane::OnFrameSize);
    connect(btnA4Paper, &QPushButton::clicked, this, &TBLeftCtrlPane::OnFrameSize);
    connect(btnBall, &QPushButton::clicked, this, &TBLeftCtrlPane::OnFrameStyle);
    connect(btnHeart, &QPushButton::clicked, this, &TBLeftCtrlPane::OnFrameStyle);
    connect(btnStar, &QPushButton::clicked, this, &TBLeftCtrlPane::OnFrameStyle);
    connect(sliderPhotoScale, &QSlider::valueChanged, this, &TBLeftCtrlPane::OnScale);
    connect(btnRotateL, &QPushButton::clicked, this, &TBLeftCtrlPane::OnRotateL);
    connect(btnRotateR, &QPushButton::clicked, this, &TBLeftCtrlPane::OnRotateR);
    connect(btnUndo, &QPushButton::clicked, this, &TBLeftCtrlPane::OnUndo);
    connect(btnRedo, &QPushButton::clicked, this, &TBLeftCtrlPane::OnRedo);
    // While the slider is held, its moves are one change of the design.
    connect(sliderPhotoScale, &QSlider::sliderPressed, this, [this] {
        // The member is named through this because the bare name would mean the constructor's
        // parameter, which the lambda does not capture. Keyboard and wheel steps emit no
        // sliderPressed, so they reach OnScale outside such a gesture.
        if (this->mainWindow)
            this->mainWindow->editGesture(true);
    });
    connect(sliderPhotoScale, &QSlider::sliderReleased, this, [this] {
        if (this->mainWindow)
            this->mainWindow->editGesture(false);
    });
}

void TBLeftCtrlPane::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TBLeftCtrlPane"));
    // The pane is not visible yet, so Qt holds the resize event back until it is shown. This
    // matters because resizeEvent uses orv_label, which is created only further down.
    resize(246, 555);

    auto makeButton = [this](const char *name, int x, int y, int w, int h) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, w, h);
        return b;
    };
    auto makeLabel = [this](const char *name, int x, int y, int w, int h) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(x, y, w, h);
        return l;
    };

    btnLang = makeButton("btnLang", 90, 20, 120, 26);
    label = makeLabel("label", 20, 60, 211, 16);
    label_2 = makeLabel("label_2", 20, 80, 210, 16);
    btnA4Paper = makeButton("btnA4Paper", 30, 110, 68, 25);
    btnA3Paper = makeButton("btnA3Paper", 140, 110, 68, 25);
    label_3 = makeLabel("label_3", 20, 180, 210, 16);
    label_4 = makeLabel("label_4", 20, 160, 211, 16);
    btnBall = makeButton("btnBall", 20, 210, 68, 25);
    btnHeart = makeButton("btnHeart", 90, 210, 68, 25);
    btnStar = makeButton("btnStar", 160, 210, 68, 25);
    label_5 = makeLabel("label_5", 20, 260, 210, 16);
    label_6 = makeLabel("label_6", 20, 280, 210, 16);
    btnPhoto = makeButton("btnPhoto", 80, 310, 90, 25);
    sliderPhotoScale = new QSlider(Qt::Horizontal, this);
    sliderPhotoScale->setObjectName(QStringLiteral("sliderPhotoScale"));
    sliderPhotoScale->setGeometry(59, 380, 151, 20);
    lbZoomPic = makeLabel("lbZoomPic", 20, 380, 31, 19);
    btnRotateR = makeButton("btnRotateR", 20, 413, 30, 25);
    btnRotateL = makeButton("btnRotateL", 70, 413, 30, 25);
    btnText = makeButton("btnText", 120, 413, 30, 25);
    line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setGeometry(0, 350, 241, 16);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    orv_label = makeLabel("orv_label", 40, 480, 201, 51);
    // In the row under the slider, after the add-text button.
    lbPrintRes = new TbPrintResolutionLabel(this);
    lbPrintRes->setObjectName(QStringLiteral("lbPrintRes"));
    // The add-text button ends at x = 150 and this label at 240, inside the pane's initial width
    // of 246.
    lbPrintRes->setGeometry(158, 413, 82, 25);
    // Undo and redo, at the top beside the language button: they serve every step.
    btnUndo = makeButton("btnUndo", 20, 20, 30, 26);
    btnRedo = makeButton("btnRedo", 54, 20, 30, 26);

    QFont bold = font();
    bold.setWeight(QFont::Bold);
    // These three carry the "Step" headings. retranslate sets their fonts again and has to keep
    // the same list.
    for (QLabel *l : {label, label_4, label_5})
        l->setFont(bold);

    // Must follow the creation of every widget, including lbPrintRes and the undo and redo
    // buttons, because it writes to all of them.
    retranslateUi();

    for (QWidget *w : {static_cast<QWidget *>(btnLang),          static_cast<QWidget *>(label),
                       static_cast<QWidget *>(label_2),          static_cast<QWidget *>(btnA4Paper),
                       static_cast<QWidget *>(btnA3Paper),       static_cast<QWidget *>(label_3),
                       static_cast<QWidget *>(label_4),          static_cast<QWidget *>(btnBall),
                       static_cast<QWidget *>(btnHeart),         static_cast<QWidget *>(btnStar),
                       static_cast<QWidget *>(label_5),          static_cast<QWidget *>(btnPhoto),
                       static_cast<QWidget *>(sliderPhotoScale), static_cast<QWidget *>(lbZoomPic),
                       static_cast<QWidget *>(btnRotateR),       static_cast<QWidget *>(btnRotateL),
                       static_cast<QWidget *>(btnText),          static_cast<QWidget *>(line),
                       static_cast<QWidget *>(orv_label),        static_cast<QWidget *>(label_6)}) {
        // Each raise puts a widget on top of its siblings, so the order of this list, followed by
        // the three calls after it, is the final stacking order.
        w->raise();
    }
    lbPrintRes->raise();
    btnUndo->raise();
    btnRedo->raise();
}

// Sets texts only and creates nothing, so it can run again after each language change. Fonts are
// handled by retranslate.
void TBLeftCtrlPane::retranslateUi()
{
    setWindowTitle(tr("TBLeftCtrlPane"));
    btnLang->setText(tr("Language"));
    label->setText(tr("Step 1"));
    label_2->setText(tr("Choose size of the ballon"));
    btnA4Paper->setText(inWrittenOrder(tr("A4")));
    btnA3Paper->setText(inWrittenOrder(tr("A3+")));
    label_3->setText(tr("Select your template"));
    label_4->setText(tr("Step 2"));
    btnBall->setText(tr("Ball"));
    btnHeart->setText(tr("Heart"));
    btnStar->setText(tr("Star"));
    label_5->setText(tr("Step 3"));
    label_6->setText(tr("Select photos from your folder"));
    btnPhoto->setText(tr("Photo"));
    lbZoomPic->setText(QString());
    btnRotateR->setText(QString());
    btnRotateL->setText(QString());
    btnText->setText(QString());
    orv_label->setText(QString());
    lbPrintRes->retranslate();
    // These buttons show only an image, so the accessible name is what tells a screen reader their
    // purpose.
    btnUndo->setAccessibleName(tr("Undo"));
    btnRedo->setAccessibleName(tr("Redo"));
    // Rebuilds the tooltips in the new language from the present state: enabled flags from the
    // buttons, names from the last showHistory call. The names are passed by reference to the very
    // members they are assigned to, which is harmless for QString.
    showHistory(btnUndo->isEnabled(), undoName, btnRedo->isEnabled(), redoName);
}

// Takes only the family from the application font, as another language may need another one; the
// pane's own size stays. The children are set one by one because a widget given its own font no
// longer follows its parent for those attributes.
void TBLeftCtrlPane::retranslate()
{
    QFont f = font();
    f.setFamily(QApplication::font().family());
    setFont(f);
    for (QWidget *w : {static_cast<QWidget *>(btnLang), static_cast<QWidget *>(label),
                       static_cast<QWidget *>(label_2), static_cast<QWidget *>(btnA4Paper),
                       static_cast<QWidget *>(btnA3Paper), static_cast<QWidget *>(label_3),
                       static_cast<QWidget *>(label_4), static_cast<QWidget *>(btnBall),
                       static_cast<QWidget *>(btnHeart), static_cast<QWidget *>(btnStar),
                       static_cast<QWidget *>(label_5), static_cast<QWidget *>(label_6),
                       static_cast<QWidget *>(btnPhoto)}) {
        w->setFont(f);
    }
    // Comes after the loop above, which has just given the headings the plain weight as well.
    f.setWeight(QFont::Bold);
    for (QLabel *l : {label, label_4, label_5})
        l->setFont(f);
    retranslateUi();
}

void TBLeftCtrlPane::setChoice(const ProjectProps &props)
{
    // Paper code 1 is A3+; any other value shows as A4.
    if (props.paperSize == 1)
        btnA3Paper->setChecked(true);
    else
        btnA4Paper->setChecked(true);
    // Styles count from 1 here, with other values meaning none, whereas OnFrameStyle passes an
    // index from 0: the heart is 2 here and 1 there.
    switch (props.frameStyle) {
    case 1:
        btnBall->setChecked(true);
        break;
    case 2:
        btnHeart->setChecked(true);
        break;
    case 3:
        btnStar->setChecked(true);
        break;
    default:
        // An exclusive group keeps its checked button; lift the exclusivity for a moment
        // so that "no style chosen" shows as no checked button.
        styleGroup->setExclusive(false);
        for (QPushButton *b : {btnBall, btnHeart, btnStar})
            b->setChecked(false);
        styleGroup->setExclusive(true);
        break;
    }
}

double TBLeftCtrlPane::sliderToScale(int value)
{
    // One slider step is 0.004, and the added 0.004 keeps the scale above zero at position 0.
    return double(value) / 250.0 + 0.004;
}

int TBLeftCtrlPane::scaleToSlider(double scale)
{
    // NaN would pass through the clamp and has no meaningful rounding. Infinities also land here,
    // on scale 1.0, not at an end of the slider.
    if (!std::isfinite(scale))
        return 249;
    // Clamped before rounding, so a huge scale cannot overflow the integer. Scale 1.5 gives 1.496
    // * 250 = 374, and 5.0 stops at 500.
    return int(std::lround(std::clamp((scale - 0.004) * 250.0, 0.0, 500.0)));
}

void TBLeftCtrlPane::showPhotoScale(double scale)
{
    // The slider has coarser steps than the design: 0.333 lands on position 82, which reads back
    // as 0.332. With signals on, OnScale would send that rounded value to the host. The block ends
    // with the function, and the slider still repaints.
    const QSignalBlocker quiet(sliderPhotoScale);
    sliderPhotoScale->setValue(scaleToSlider(scale));
}

void TBLeftCtrlPane::showPrintResolution(double pixelsPerInch)
{
    lbPrintRes->setResolution(pixelsPerInch);
}

void TBLeftCtrlPane::showHistory(bool canUndo, const QString &undoText, bool canRedo,
                                 const QString &redoText)
{
    // The names are stored even when a button is disabled, but its tooltip then falls back to the
    // plain "Undo" or "Redo".
    undoName = undoText;
    redoName = redoText;
    btnUndo->setEnabled(canUndo);
    btnRedo->setEnabled(canRedo);
    btnUndo->setToolTip(
        withShortcut(canUndo && !undoText.isEmpty() ? tr("Undo %1").arg(undoText) : tr("Undo"),
                     QKeySequence::Undo));
    btnRedo->setToolTip(
        withShortcut(canRedo && !redoText.isEmpty() ? tr("Redo %1").arg(redoText) : tr("Redo"),
                     QKeySequence::Redo));
}

void TBLeftCtrlPane::OnUndo()
{
    if (mainWindow)
        mainWindow->undoDesign();
}

void TBLeftCtrlPane::OnRedo()
{
    if (mainWindow)
        mainWindow->redoDesign();
}

void TBLeftCtrlPane::OnAddText()
{
    if (mainWindow && mainWindow->centralPane()) {
        mainWindow->centralPane()->addText();
        // Reported after the caption has been added, so the host finds it already in the design.
        mainWindow->designEdited();
        // Typing goes to the new caption, not to this button.
        mainWindow->focusTextEditor();
    }
}

void TBLeftCtrlPane::OnPhoto()
{
    if (mainWindow)
        mainWindow->choosePhotoFolder();
}

void TBLeftCtrlPane::OnFrameSize()
{
    // Both paper buttons share this slot. The group has already switched when clicked arrives, so
    // checkedButton is the new choice. Clicking the checked button again sends the same code
    // again.
    if (mainWindow)
        mainWindow->chooseFrameSize(sizeGroup->checkedButton() == btnA3Paper ? 1 : 0);
}

void TBLeftCtrlPane::OnFrameStyle()
{
    // Index 0 stands for the ball and is also the fallback if nothing is checked.
    int index = 0;
    if (styleGroup->checkedButton() == btnHeart)
        index = 1;
    else if (styleGroup->checkedButton() == btnStar)
        index = 2;
    if (mainWindow)
        mainWindow->chooseFrameStyle(index);
}

void TBLeftCtrlPane::OnRotateL()
{
    if (mainWindow)
        mainWindow->rotatePhoto(-90);
}

void TBLeftCtrlPane::OnRotateR()
{
    if (mainWindow)
        mainWindow->rotatePhoto(90);
}

void TBLeftCtrlPane::OnScale(int value)
{
    // Runs for each position the slider passes during a drag, between the two editGesture calls,
    // as well as for single steps.
    if (mainWindow)
        mainWindow->scalePhoto(sliderToScale(value));
}

void TBLeftCtrlPane::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Only the logo follows the pane's height; the other widgets keep their places. At height 555
    // its top moves from the initial 480 to 455, leaving 49 pixels below it.
    orv_label->setGeometry(orv_label->x(), height() - 100, orv_label->width(), 51);
}
