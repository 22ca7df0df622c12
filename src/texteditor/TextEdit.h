#pragma once

#include <QMainWindow>

class MyEditBox;
class QAction;
class QColor;
class QComboBox;
class QFont;
class QFontComboBox;
class QTextCharFormat;
class QTextCursor;
class TbDesignHost;

// The rich-text editor of the selected caption, shown in the bottom pane in place of the
// project buttons. Every change of the text or its formats goes to the caption at once,
// as the whole text in HTML. Shadow and alignment belong to the caption's box: they are
// sent on their own and never applied to the editor's text.
class TextEdit : public QMainWindow
{
    Q_OBJECT

public:
    TextEdit(TbDesignHost *mainWindow, QWidget *parent);

    // Loads the caption's text; nothing is sent back.
    void setItemHtml(const QString &html);
    void setShadowChecked(bool on);
    // The caption's alignment word (horizontal code in the upper 16 bits, vertical code in
    // the lower 16 bits), shown by the alignment buttons; nothing is sent back.
    void setAlignType(quint32 alignType);

    QAction *boldAction = nullptr;
    QAction *underlineAction = nullptr;
    QAction *italicAction = nullptr;
    QAction *shadowAction = nullptr;
    QAction *colorAction = nullptr;
    QAction *alignLeftAction = nullptr;
    QAction *alignCenterAction = nullptr;
    QAction *alignRightAction = nullptr;
    QAction *alignTopAction = nullptr;
    QAction *alignVCenterAction = nullptr;
    QAction *alignBottomAction = nullptr;
    QFontComboBox *fontCombo = nullptr;
    QComboBox *comboSize = nullptr;
    MyEditBox *editBox = nullptr;
    TbDesignHost *mainWindow = nullptr;

private slots:
    void textBold();
    void textItalic();
    void textUnderline();
    void textShadow();
    void textFamily(const QString &family);
    void textSize(const QString &size);
    void textColor();
    void textAlign(QAction *action);
    void textVAlign(QAction *action);
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void textChanged();

private:
    void setupTextActions();
    void setupKeyboardOrder();
    void mergeFormat(const QTextCharFormat &format);
    bool changesText(const QTextCursor &selection, const QTextCharFormat &format) const;
    void showFontState(const QFont &font);
    void showColorState(const QColor &color);
    void showAlignState(Qt::Alignment alignment);
    Qt::Alignment itemAlignment() const;
    void sendHtml();

    quint32 alignType = 0x00010001;
};
