/*
 * Creates five buttons, connects them to the main window's slots and lays them out in one row from
 * the right edge. Button widths depend on their texts and the row depends on the pane's width, so
 * placeButtons() runs after each change of texts and each resize. The background picture is
 * stretched again at each resize as well.
 */
#include "TbPrjCtrlPane.h"

#include "ResourceDirs.h"
#include "Tamble.h"

#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>

namespace {

// The rounded ends of a button face, which stay as they are when a longer text stretches the
// face between them.
constexpr int FaceEnd = 6;
constexpr int TextMargin = 4;
constexpr int ShortFaceWidth = 68;
// The export buttons carry longer labels and take the long button face.
constexpr int LongFaceWidth = 90;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 24;
constexpr int MinButtonGap = 8;
constexpr int MinLeftMargin = 8;
constexpr int RightMargin = 44;
constexpr int ButtonTop = 45;

QString buttonStyle(const QString &face, const QString &hover)
{
    // arg() applies only to the last literal, so a percent sign in the folder or file name is left
    // alone. With FaceEnd 6 the slices read "0 6 0 6", which must match the 6 px side borders set
    // below: the two ends keep their width and only the middle stretches.
    const auto image = [](const QString &name) {
        return QStringLiteral("border-image:url(") + ResourceImageDir + name +
               QStringLiteral(") 0 %1 0 %1 stretch stretch;").arg(FaceEnd);
    };
    return QStringLiteral("QPushButton{background: transparent; border-width:0px %1px;")
               .arg(FaceEnd) +
           image(face) + QStringLiteral("}QPushButton:hover{") + image(hover) + QLatin1Char('}');
}

// The width a group of buttons shares: their face's, or what the longest text needs.
int widthFor(const QList<QPushButton *> &buttons, int faceWidth)
{
    // A text 80 px wide needs 80 + 2 * (6 + 4) = 100 px, so a group with a 68 px face grows to
    // 100. A 40 px text needs 60 and the face stays at 68.
    int width = faceWidth;
    for (const QPushButton *b : buttons)
        width = std::max(width, b->fontMetrics().horizontalAdvance(b->text()) +
                                    2 * (FaceEnd + TextMargin));
    return width;
}

} // namespace

TbPrjCtrlPane::TbPrjCtrlPane(Tamble *mainWnd, QWidget *parent)
    : QLabel(parent)
{
    // This must come first: it creates the buttons that the styling and the connections below use.
    setupUi(this);
    setStyleSheet(QStringLiteral("QPushButton{color:#404040}"));
    const QString shortStyle =
        buttonStyle(QStringLiteral("menu_btn.png"), QStringLiteral("menu_btn_hover.png"));
    const QString longStyle =
        buttonStyle(QStringLiteral("menu_long_btn.png"), QStringLiteral("menu_long_btn_hover.png"));
    for (QPushButton *b : {btnOpen, btnSave, btnPrint, btnExportPdf, btnExportPng}) {
        b->setFlat(true);
        b->setCheckable(true);
        b->setStyleSheet(b == btnExportPdf || b == btnExportPng ? longStyle : shortStyle);
    }
    // Without a main window the pane still shows its buttons, but they trigger nothing.
    if (mainWnd) {
        connect(btnPrint, &QPushButton::clicked, mainWnd, &Tamble::OnPrint);
        connect(btnOpen, &QPushButton::clicked, mainWnd, &Tamble::OnOpen);
        connect(btnSave, &QPushButton::clicked, mainWnd, &Tamble::OnSave);
        connect(btnExportPdf, &QPushButton::clicked, mainWnd, &Tamble::OnExportPdf);
        connect(btnExportPng, &QPushButton::clicked, mainWnd, &Tamble::OnExportPng);
    }
}

void TbPrjCtrlPane::setupUi(QLabel *pane)
{
    if (pane->objectName().isEmpty())
        pane->setObjectName(QStringLiteral("TbPrjCtrlPane"));
    // The size is set before the texts because retranslateUi() below already lays out the row from
    // the pane's width.
    pane->resize(704, 221);
    btnOpen = new QPushButton(pane);
    btnOpen->setObjectName(QStringLiteral("btnOpen"));
    // The positions given here are provisional: retranslateUi() at the end of this method has
    // placeButtons() set them anew.
    btnOpen->setGeometry(370, 30, ShortFaceWidth, ButtonHeight);
    btnSave = new QPushButton(pane);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setGeometry(450, 30, ShortFaceWidth, ButtonHeight);
    btnPrint = new QPushButton(pane);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setGeometry(530, 30, ShortFaceWidth, ButtonHeight);
    btnExportPng = new QPushButton(pane);
    btnExportPng->setObjectName(QStringLiteral("btnExportPng"));
    btnExportPng->setGeometry(370 - ButtonGap - LongFaceWidth, 30, LongFaceWidth, ButtonHeight);
    btnExportPdf = new QPushButton(pane);
    btnExportPdf->setObjectName(QStringLiteral("btnExportPdf"));
    btnExportPdf->setGeometry(370 - 2 * (ButtonGap + LongFaceWidth), 30, LongFaceWidth,
                              ButtonHeight);
    retranslateUi(pane);
    QMetaObject::connectSlotsByName(pane);
}

// Can be called again after a change of language. The row is laid out last, once all the texts it
// measures are in place.
void TbPrjCtrlPane::retranslateUi(QLabel *pane)
{
    pane->setWindowTitle(QCoreApplication::translate("TbPrjCtrlPane", "TbPrjCtrlPane"));
    btnOpen->setText(QCoreApplication::translate("TbPrjCtrlPane", "Open"));
    btnSave->setText(QCoreApplication::translate("TbPrjCtrlPane", "Save"));
    btnPrint->setText(QCoreApplication::translate("TbPrjCtrlPane", "Print"));
    btnExportPdf->setText(QCoreApplication::translate("TbPrjCtrlPane", "Export PDF…"));
    btnExportPng->setText(QCoreApplication::translate("TbPrjCtrlPane", "Export PNG…"));
    placeButtons();
}

void TbPrjCtrlPane::placeButtons()
{
    // Each text whole in every language: a face grows with its text, and the row is laid
    // out from the right edge, export buttons leftmost.
    const int shortWidth = widthFor({btnOpen, btnSave, btnPrint}, ShortFaceWidth);
    const int longWidth = widthFor({btnExportPdf, btnExportPng}, LongFaceWidth);
    // Where longer words leave too little room, the gaps between the buttons give some.
    const int room = width() - RightMargin - MinLeftMargin - 3 * shortWidth - 2 * longWidth;
    const int gap = std::clamp(room / 4, MinButtonGap, ButtonGap);
    int x = width() - RightMargin;
    // Listed from right to left, as x moves left by a button and then a gap. At width 704 with the
    // smallest faces the left edges are 592, 500, 408, 294 and 180.
    for (QPushButton *b : {btnPrint, btnSave, btnOpen, btnExportPng, btnExportPdf}) {
        const int w = b == btnExportPdf || b == btnExportPng ? longWidth : shortWidth;
        x -= w;
        b->setGeometry(x, ButtonTop, w, ButtonHeight);
        x -= gap;
    }
}

void TbPrjCtrlPane::resizeEvent(QResizeEvent *)
{
    placeButtons();
    // The label draws a pixmap at the pixmap's own size, so the picture is scaled to fill the
    // pane, whatever its proportions.
    const QImage background(ResourceImageDir + QStringLiteral("bottompanebg.png"));
    setPixmap(QPixmap::fromImage(
        background.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}
