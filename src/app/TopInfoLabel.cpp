/*
 * Draws the title bar of the main window and passes its clicks, drags and double-clicks on to that
 * window. The constructor builds the child widgets and watches the main window's events, so the
 * title follows changes of name and modified state. resizeEvent() places the children and picks
 * the maximize or the restore button by comparing the window with the screen. Without a main
 * window no children are made, and the methods that use them test for that first.
 */
#include "TopInfoLabel.h"

#include "ResourceDirs.h"
#include "Tamble.h"
#include "WindowDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

const QString MakerPage = QStringLiteral("https://tamble.example.org");
// Where the title may stand: right of the logo and the balloons drawn beside it, left of
// the buttons.
constexpr int TitleLeft = 430;
constexpr int TitleRightMargin = 170;

QString buttonStyle(const QString &normal, const QString &hover)
{
    return QStringLiteral(
               "QPushButton{background: transparent;}QPushButton{background-image:url(") +
           ResourceImageDir + normal + QStringLiteral(")}QPushButton:hover{background-image:url(") +
           ResourceImageDir + hover + QStringLiteral(")}");
}

} // namespace

TopInfoLabel::TopInfoLabel(QWidget *parent, Tamble *mainWnd)
    : QLabel(parent)
    , mainWnd(mainWnd)
{
    if (!mainWnd)
        return;

    auto makeButton = [this](const QString &normal, const QString &hover) {
        auto *b = new QPushButton(this);
        b->setFlat(true);
        b->setStyleSheet(buttonStyle(normal, hover));
        b->setCursor(Qt::ArrowCursor);
        // Window chrome, as on every desktop: the keyboard stays with the design (F10 opens
        // the menu).
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    btnMin = makeButton(QStringLiteral("min_btn.png"), QStringLiteral("min_btn_hover.png"));
    btnMax = makeButton(QStringLiteral("max_btn.png"), QStringLiteral("max_btn_hover.png"));
    btnRestore = makeButton(QStringLiteral("max_btn.png"), QStringLiteral("max_btn_hover.png"));
    btnClose = makeButton(QStringLiteral("close_btn.png"), QStringLiteral("close_btn_hover.png"));
    btnMenu =
        makeButton(QStringLiteral("main_menu_btn.png"), QStringLiteral("main_menu_btn_hover.png"));
    btnMenu->setObjectName(QStringLiteral("btnMenu"));
    // The menu opens under the button; the style's own arrow would not fit the face.
    btnMenu->setStyleSheet(btnMenu->styleSheet() +
                           QStringLiteral("QPushButton::menu-indicator{image:none;width:0px;}"));
    // retranslate() tests only btnMin but uses all five buttons, so it must wait until the last
    // one exists.
    retranslate();

    // The two buttons share one rectangle, so just one of them may be visible. This is the
    // starting choice; resizeEvent() decides again from the window's geometry.
    const bool maximized = mainWnd->isMaximized();
    btnRestore->setVisible(maximized);
    btnMax->setVisible(!maximized);

    logoLabel = new QLabel(this);
    logoLabel->setGeometry(30, 14, 300, 50);
    logoLabel->setStyleSheet(QStringLiteral("QLabel{background: transparent;}"));
    // The path is relative and is looked up from the working folder.
    logoLabel->setPixmap(QPixmap(QStringLiteral("Resources/images/logo.png")));

    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setStyleSheet(QStringLiteral("QLabel{background: transparent; color:#3a4652;}"));
    titleLabel->setAlignment(Qt::AlignCenter);
    QFont titleFont = titleLabel->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    titleLabel->setFont(titleFont);
    // Clicks and drags on the title move the window like the rest of the bar.
    titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Title and modified changes reach the main window as events, and eventFilter() picks them up
    // from there.
    mainWnd->installEventFilter(this);

    linkLabel = new QLabel(this);
    linkLabel->setStyleSheet(QStringLiteral("QLabel{background: transparent;}"));
    // The three blanks keep the address off the window's right edge.
    const QString shown = QString(MakerPage).remove(QStringLiteral("https://"));
    linkLabel->setText(QStringLiteral("<a style=\"color:#3d6fa8; text-decoration:none\" href=\"") +
                       MakerPage + QStringLiteral("\">") + shown +
                       QStringLiteral("</a>&nbsp;&nbsp;&nbsp;"));
    linkLabel->setTextFormat(Qt::RichText);
    linkLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont small = linkLabel->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    linkLabel->setFont(small);
    linkLabel->setOpenExternalLinks(true);

    connect(btnClose, &QPushButton::clicked, mainWnd, &Tamble::OnClose);
    connect(btnMin, &QPushButton::clicked, mainWnd, &Tamble::OnMinimize);
    // Each of these two buttons has two receivers, called in the order of connection: the main
    // window changes its size first, then this label swaps the buttons.
    connect(btnMax, &QPushButton::clicked, mainWnd, &Tamble::OnMaxmize);
    connect(btnMax, &QPushButton::clicked, this, &TopInfoLabel::OnMaxmize);
    connect(btnRestore, &QPushButton::clicked, mainWnd, &Tamble::OnRestore);
    connect(btnRestore, &QPushButton::clicked, this, &TopInfoLabel::OnRestore);
}

// Swaps the buttons only and does not touch the window, so resizeEvent() can call it freely to
// match a size already reached.
void TopInfoLabel::OnMaxmize()
{
    if (!btnMax)
        return;
    btnMax->hide();
    btnRestore->show();
}

void TopInfoLabel::OnRestore()
{
    if (!btnMax)
        return;
    btnMax->show();
    btnRestore->hide();
}

// Goes by geometry, not by the window's state. On a 1920 x 1080 primary screen with a 40 px panel
// at the bottom, a window at 0,0 of 1920 x 1040 counts as covering it; one a pixel smaller does
// not.
bool TopInfoLabel::windowCoversDesktop() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return mainWnd && screen && mainWnd->geometry() == screen->availableGeometry();
}

void TopInfoLabel::mousePressEvent(QMouseEvent *event)
{
    if (!mainWnd || event->button() != Qt::LeftButton)
        return;
    // Under Wayland a program cannot position its own window, so the compositor is asked to run
    // the move. There is no handle until the native window exists. Returning here leaves dragging
    // false, so mouseMoveEvent() does not move the window as well.
    if (WindowDrag::compositorPlacesWindows() && mainWnd->windowHandle()) {
        mainWnd->windowHandle()->startSystemMove();
        return;
    }
    WindowDrag::begin(event, dragging, lastX, lastY);
}

void TopInfoLabel::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}

void TopInfoLabel::mouseMoveEvent(QMouseEvent *event)
{
    QPoint delta;
    // The delta counts from the last position step() accepted, so it is added to where the window
    // stands now.
    if (mainWnd && WindowDrag::step(event, dragging, lastX, lastY, delta))
        mainWnd->move(mainWnd->pos() + delta);
}

void TopInfoLabel::mouseDoubleClickEvent(QMouseEvent *)
{
    if (!mainWnd)
        return;
    if (!windowCoversDesktop()) {
        mainWnd->OnMaxmize();
        OnMaxmize();
        return;
    }
    // The way back is done here step by step: the stored maximized setting is cleared and the
    // window returns to the rectangle in normalGeometry, which is a field of Tamble and not Qt's
    // function of that name.
    mainWnd->appCfg.setMainwndMaximized(false);
    mainWnd->move(mainWnd->normalGeometry.topLeft());
    mainWnd->resize(mainWnd->normalGeometry.size());
    OnRestore();
}

void TopInfoLabel::showTitle()
{
    if (!titleLabel)
        return;
    // Qt keeps the place of the modified mark as "[*]" in the title: "a.tb[*]" becomes "a.tb*"
    // with unsaved changes and "a.tb" without.
    QString title = mainWnd->windowTitle();
    title.replace(QStringLiteral("[*]"),
                  mainWnd->isWindowModified() ? QStringLiteral("*") : QString());
    titleLabel->setToolTip(title);
    // Shortening in the middle keeps both ends of the title readable. It depends on the label's
    // width, so the label must have its geometry before this runs.
    titleLabel->setText(
        titleLabel->fontMetrics().elidedText(title, Qt::ElideMiddle, titleLabel->width()));
}

bool TopInfoLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mainWnd &&
        (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::ModifiedChange))
        showTitle();
    // The event is only observed; the base class's answer lets the main window handle it as usual.
    return QLabel::eventFilter(watched, event);
}

void TopInfoLabel::retranslate()
{
    if (!btnMin)
        return;
    btnMenu->setToolTip(tr("Menu"));
    btnMenu->setAccessibleName(tr("Menu"));
    btnMin->setToolTip(tr("Minimize"));
    btnMax->setToolTip(tr("Maximize"));
    btnRestore->setToolTip(tr("Restore"));
    btnClose->setToolTip(tr("Close"));
}

void TopInfoLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (!btnMax)
        return;
    // The window can change size without these buttons, so the visible one is chosen again at each
    // resize.
    if (windowCoversDesktop())
        OnMaxmize();
    else
        OnRestore();
    const int w = width();
    // The buttons keep fixed distances from the right edge. At width 1000 the menu starts at 843,
    // minimize at 887, maximize or restore at 923, and close at 959, ending 10 px before the edge.
    btnMin->setGeometry(w - 113, 10, 31, 17);
    btnMax->setGeometry(w - 77, 10, 31, 17);
    btnRestore->setGeometry(w - 77, 10, 31, 17);
    btnClose->setGeometry(w - 41, 10, 31, 17);
    btnMenu->setGeometry(w - 157, 10, 31, 17);
    linkLabel->setGeometry(w - 120, 35, 120, 25);
    // Between the logo's balloons and the buttons.
    titleLabel->setGeometry(TitleLeft, 14, std::max(0, w - TitleLeft - TitleRightMargin), 50);
    // Comes last, because the title is shortened to the width just set.
    showTitle();
}
