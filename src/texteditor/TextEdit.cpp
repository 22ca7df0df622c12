#include "TextEdit.h"

#include "MyEditBox.h"
#include "ResourceDirs.h"
#include "TbCaptionDocument.h"
#include "TbDesignHost.h"
#include "TextViewItem.h"

#include <QActionGroup>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace {
constexpr int StartPointSize = 22;
constexpr int ColorSwatchSide = 16;
// The whole bar must fit the bottom pane of the smallest window (602 pixels), also where
// the platform shows the texts of Color and Shadow beside their icons: small icons, and a
// font box wide enough for common family names.
constexpr int ToolIconSide = 16;
constexpr int FontComboEms = 11;

// Horizontal codes in the upper half of the alignment word, vertical in the lower.
constexpr int AlignLeftCode = 0x10000;
constexpr int AlignCenterCode = 0x20000;
constexpr int AlignRightCode = 0x30000;
constexpr int AlignTopCode = 1;
constexpr int AlignVCenterCode = 2;
constexpr int AlignBottomCode = 3;

// Vertical centre and bottom: the shifted forms of centre and bold are free in every
// keyboard scheme of the toolkit and close to the horizontal ones.
const QKeySequence VCenterShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
const QKeySequence BottomShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_B);

QIcon toolIcon(const QString &themeName, const QString &file)
{
    const QIcon builtin(BuiltinImageDir + QLatin1Char('/') + file);
    return themeName.isEmpty() ? builtin : QIcon::fromTheme(themeName, builtin);
}

QAction *makeAction(QObject *parent, const QString &themeName, const QString &file,
                    const QString &text, const QKeySequence &shortcut)
{
    auto *action = new QAction(toolIcon(themeName, file), text, parent);
    action->setShortcut(shortcut);
    action->setCheckable(true);
    action->setPriority(QAction::LowPriority);
    return action;
}
} // namespace

TextEdit::TextEdit(TbDesignHost *mainWindow, QWidget *parent)
    : QMainWindow(parent)
    , mainWindow(mainWindow)
{
    setToolButtonStyle(Qt::ToolButtonFollowStyle);
    setupTextActions();

    editBox = new MyEditBox(this);
    // A caption's text comes from project files: pictures it names are never read from
    // local files.
    editBox->setDocument(new TbCaptionDocument(editBox));
    // The design's history undoes the caption's text; the field keeps none of its own.
    editBox->setUndoRedoEnabled(false);
    connect(editBox, &QTextEdit::currentCharFormatChanged, this,
            &TextEdit::currentCharFormatChanged);
    connect(editBox, &QTextEdit::cursorPositionChanged, this, &TextEdit::cursorPositionChanged);
    setCentralWidget(editBox);
    editBox->setFocus();
    setupKeyboardOrder();

    QFont textFont = editBox->font();
    textFont.setPointSize(StartPointSize);
    editBox->setFont(textFont);
    editBox->setCurrentFont(textFont);
    showFontState(editBox->font());
    showColorState(editBox->textColor());
    showAlignState(itemAlignment());

    connect(editBox, &QTextEdit::textChanged, this, &TextEdit::textChanged);
}

void TextEdit::setupTextActions()
{
    QToolBar *tb = addToolBar(tr("Format Actions"));
    tb->setObjectName(QStringLiteral("formatActions"));
    // The bar fills the narrow bottom pane; dragged out it would float over the design.
    tb->setMovable(false);
    tb->setFloatable(false);
    tb->setIconSize(QSize(ToolIconSide, ToolIconSide));

    colorAction = new QAction(tr("&Color..."), this);
    connect(colorAction, &QAction::triggered, this, &TextEdit::textColor);
    tb->addAction(colorAction);
    showColorState(Qt::black);

    fontCombo = new QFontComboBox(tb);
    fontCombo->setMaximumWidth(fontCombo->fontMetrics().horizontalAdvance(QLatin1Char('m')) *
                               FontComboEms);
    tb->addWidget(fontCombo);
    connect(fontCombo, &QComboBox::textActivated, this, &TextEdit::textFamily);

    comboSize = new QComboBox(tb);
    comboSize->setObjectName(QStringLiteral("comboSize"));
    comboSize->setEditable(true);
    // Inline completion would turn a typed "1" into "10" on Enter.
    comboSize->setCompleter(nullptr);
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        comboSize->addItem(QString::number(size));
    comboSize->setCurrentIndex(sizes.indexOf(QApplication::font().pointSize()));
    tb->addWidget(comboSize);
    connect(comboSize, &QComboBox::textActivated, this, &TextEdit::textSize);

    boldAction = makeAction(this, QStringLiteral("format-text-bold"),
                            QStringLiteral("textbold.png"), tr("&Bold"), Qt::CTRL | Qt::Key_B);
    QFont bold;
    bold.setBold(true);
    boldAction->setFont(bold);
    connect(boldAction, &QAction::triggered, this, &TextEdit::textBold);
    tb->addAction(boldAction);

    italicAction =
        makeAction(this, QStringLiteral("format-text-italic"), QStringLiteral("textitalic.png"),
                   tr("&Italic"), Qt::CTRL | Qt::Key_I);
    QFont italic;
    italic.setItalic(true);
    italicAction->setFont(italic);
    connect(italicAction, &QAction::triggered, this, &TextEdit::textItalic);
    tb->addAction(italicAction);

    underlineAction =
        makeAction(this, QStringLiteral("format-text-underline"), QStringLiteral("textunder.png"),
                   tr("&Underline"), Qt::CTRL | Qt::Key_U);
    QFont underline;
    underline.setUnderline(true);
    underlineAction->setFont(underline);
    connect(underlineAction, &QAction::triggered, this, &TextEdit::textUnderline);
    tb->addAction(underlineAction);

    shadowAction =
        makeAction(this, QString(), QStringLiteral("txtshadow.png"), tr("&Shadow"), QKeySequence());
    shadowAction->setPriority(QAction::NormalPriority);
    shadowAction->setChecked(true);
    connect(shadowAction, &QAction::triggered, this, &TextEdit::textShadow);
    tb->addAction(shadowAction);

    auto *horizontal = new QActionGroup(this);
    connect(horizontal, &QActionGroup::triggered, this, &TextEdit::textAlign);
    alignLeftAction = makeAction(this, QStringLiteral("format-justify-left"),
                                 QStringLiteral("textleft.png"), tr("&Left"), Qt::CTRL | Qt::Key_L);
    alignCenterAction =
        makeAction(this, QStringLiteral("format-justify-center"), QStringLiteral("textcenter.png"),
                   tr("C&enter"), Qt::CTRL | Qt::Key_E);
    alignRightAction =
        makeAction(this, QStringLiteral("format-justify-right"), QStringLiteral("textright.png"),
                   tr("&Right"), Qt::CTRL | Qt::Key_R);
    // A right-to-left interface shows the row mirrored; each shortcut stays with its button.
    if (QApplication::isLeftToRight()) {
        for (QAction *a : {alignLeftAction, alignCenterAction, alignRightAction})
            horizontal->addAction(a);
    } else {
        for (QAction *a : {alignRightAction, alignCenterAction, alignLeftAction})
            horizontal->addAction(a);
    }
    tb->addActions(horizontal->actions());

    auto *vertical = new QActionGroup(this);
    connect(vertical, &QActionGroup::triggered, this, &TextEdit::textVAlign);
    alignTopAction = makeAction(this, QStringLiteral("format-justify-top"),
                                QStringLiteral("texttop.png"), tr("&Top"), Qt::CTRL | Qt::Key_T);
    alignVCenterAction =
        makeAction(this, QStringLiteral("format-justify-vcenter"),
                   QStringLiteral("textvcenter.png"), tr("V&center"), VCenterShortcut);
    alignBottomAction = makeAction(this, QStringLiteral("format-justify-bottom"),
                                   QStringLiteral("textbottom.png"), tr("&Bottom"), BottomShortcut);
    for (QAction *a : {alignTopAction, alignVCenterAction, alignBottomAction})
        vertical->addAction(a);
    alignTopAction->setChecked(true);
    tb->addActions(vertical->actions());
}

void TextEdit::setupKeyboardOrder()
{
    // Tab leaves the text field for the tool bar, whose buttons join the tab chain, so
    // every format is reachable from the keyboard; a caption has no use for tab stops.
    editBox->setTabChangesFocus(true);
    QToolBar *tb = findChild<QToolBar *>();
    QWidget *previous = editBox;
    const QList<QAction *> actions = tb->actions();
    for (QAction *action : actions) {
        QWidget *control = tb->widgetForAction(action);
        if (!control)
            continue;
        if (qobject_cast<QToolButton *>(control))
            control->setFocusPolicy(Qt::TabFocus);
        setTabOrder(previous, control);
        previous = control;
    }
}

void TextEdit::setItemHtml(const QString &html)
{
    if (!editBox || !editBox->document())
        return;
    {
        // The import marks the document modified and reports the change: it is the
        // caption's own text, not an edit to send back.
        const QSignalBlocker quiet(editBox);
        static_cast<TbCaptionDocument *>(editBox->document())->setCaptionHtml(html);
        editBox->document()->setModified(false);
    }
    currentCharFormatChanged(editBox->currentCharFormat());
    cursorPositionChanged();
}

void TextEdit::setShadowChecked(bool on)
{
    shadowAction->setChecked(on);
}

void TextEdit::setAlignType(quint32 word)
{
    alignType = word;
    showAlignState(itemAlignment());
}

void TextEdit::textBold()
{
    QTextCharFormat fmt;
    fmt.setFontWeight(boldAction->isChecked() ? QFont::Bold : QFont::Normal);
    mergeFormat(fmt);
}

void TextEdit::textItalic()
{
    QTextCharFormat fmt;
    fmt.setFontItalic(italicAction->isChecked());
    mergeFormat(fmt);
}

void TextEdit::textUnderline()
{
    QTextCharFormat fmt;
    fmt.setFontUnderline(underlineAction->isChecked());
    mergeFormat(fmt);
}

void TextEdit::textShadow()
{
    if (editBox && mainWindow)
        mainWindow->setTextShadow(shadowAction->isChecked());
}

void TextEdit::textFamily(const QString &family)
{
    QTextCharFormat fmt;
    fmt.setFontFamilies({family});
    mergeFormat(fmt);
    editBox->setFocus();
}

void TextEdit::textSize(const QString &text)
{
    bool ok = false;
    const double size = text.toDouble(&ok);
    // Not a number, zero, negative or endless: the text keeps its size, and the entry the
    // combo box took in goes again (every standard size is a valid one). Not before the
    // combo box is done with the Enter key: it reports its current entry once more then.
    if (!ok || !(size > 0) || !std::isfinite(size)) {
        QMetaObject::invokeMethod(
            this,
            [this, text] {
                const int entered = comboSize->findText(text, Qt::MatchExactly);
                if (entered >= 0)
                    comboSize->removeItem(entered);
                showFontState(editBox->currentCharFormat().font());
            },
            Qt::QueuedConnection);
        return;
    }
    QTextCharFormat fmt;
    fmt.setFontPointSize(size);
    mergeFormat(fmt);
    editBox->setFocus();
}

void TextEdit::textColor()
{
    const QColor color = QColorDialog::getColor(editBox->textColor(), this);
    if (!color.isValid())
        return;
    QTextCharFormat fmt;
    fmt.setForeground(QBrush(color, Qt::SolidPattern));
    mergeFormat(fmt);
    showColorState(color);
}

void TextEdit::textAlign(QAction *action)
{
    int code = 0;
    if (action == alignLeftAction)
        code = AlignLeftCode;
    else if (action == alignCenterAction)
        code = AlignCenterCode;
    else if (action == alignRightAction)
        code = AlignRightCode;
    else
        return;
    alignType = quint32(code) | (alignType & 0xffffu);
    if (mainWindow)
        mainWindow->setTextHAlign(code);
}

void TextEdit::textVAlign(QAction *action)
{
    int code = 0;
    if (action == alignTopAction)
        code = AlignTopCode;
    else if (action == alignVCenterAction)
        code = AlignVCenterCode;
    else if (action == alignBottomAction)
        code = AlignBottomCode;
    else
        return;
    alignType = quint32(code) | (alignType & 0xffff0000u);
    if (mainWindow)
        mainWindow->setTextVAlign(code);
}

void TextEdit::currentCharFormatChanged(const QTextCharFormat &format)
{
    showFontState(format.font());
    showColorState(format.foreground().color());
}

void TextEdit::cursorPositionChanged()
{
    // The buttons show the caption's alignment. The editor's own paragraphs are never
    // aligned, so their alignment says nothing about the caption.
    showAlignState(itemAlignment());
}

void TextEdit::textChanged()
{
    if (!editBox->document()->isModified())
        return;
    sendHtml();
}

void TextEdit::sendHtml()
{
    const QString html = editBox->document()->toHtml();
    editBox->document()->setModified(false);
    if (mainWindow)
        mainWindow->setTextHtml(html);
}

void TextEdit::mergeFormat(const QTextCharFormat &format)
{
    QTextCursor cursor = editBox->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    // A format the text has already is no change: it would be sent and undone as one.
    // (A combo box also reports one choice more than once.)
    if (changesText(cursor, format))
        cursor.mergeCharFormat(format);
    editBox->mergeCurrentCharFormat(format);
}

bool TextEdit::changesText(const QTextCursor &selection, const QTextCharFormat &format) const
{
    QTextCursor at(editBox->document());
    for (int pos = selection.selectionStart(); pos < selection.selectionEnd(); ++pos) {
        at.setPosition(pos + 1);
        const QTextCharFormat before = at.charFormat();
        QTextCharFormat after = before;
        after.merge(format);
        if (after != before)
            return true;
    }
    return false;
}

void TextEdit::showFontState(const QFont &font)
{
    fontCombo->setCurrentIndex(
        fontCombo->findText(QFontInfo(font).family(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // A size the list does not hold is shown all the same, as typed into the box; it does
    // not join the list.
    const QString size = font.pointSizeF() > 0 ? QString::number(font.pointSizeF()) : QString();
    const int listed = size.isEmpty() ? -1 : comboSize->findText(size, Qt::MatchExactly);
    comboSize->setCurrentIndex(listed);
    if (listed < 0)
        comboSize->setEditText(size);
    boldAction->setChecked(font.weight() > QFont::Normal);
    italicAction->setChecked(font.italic());
    underlineAction->setChecked(font.underline());
}

void TextEdit::showColorState(const QColor &color)
{
    QPixmap swatch(ColorSwatchSide, ColorSwatchSide);
    swatch.fill(color);
    colorAction->setIcon(swatch);
}

void TextEdit::showAlignState(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignLeft)
        alignLeftAction->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        alignCenterAction->setChecked(true);
    else if (alignment & Qt::AlignRight)
        alignRightAction->setChecked(true);

    if (alignment & Qt::AlignTop)
        alignTopAction->setChecked(true);
    else if (alignment & Qt::AlignVCenter)
        alignVCenterAction->setChecked(true);
    else if (alignment & Qt::AlignBottom)
        alignBottomAction->setChecked(true);
}

Qt::Alignment TextEdit::itemAlignment() const
{
    // The same reading of the word as the caption on the canvas, so the buttons show
    // what the canvas draws.
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[TextViewItem::hAlignModeOf(alignType)] |
           vertical[TextViewItem::vAlignModeOf(alignType)];
}
