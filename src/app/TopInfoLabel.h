#pragma once

#include <QLabel>

class QPushButton;
class Tamble;

// The window's own title bar: logo, the window's title (the design's name and whether it has
// unsaved changes), the maker's link, the menu of commands and the minimise, maximise,
// restore and close buttons; dragging it moves the window, a double-click toggles maximise.
class TopInfoLabel : public QLabel
{
    Q_OBJECT

public:
    TopInfoLabel(QWidget *parent, Tamble *mainWnd);

    // The buttons' tool tips in the language now installed.
    void retranslate();

    Tamble *mainWnd = nullptr;
    bool dragging = false;
    int lastX = 0;
    int lastY = 0;
    QLabel *logoLabel = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *linkLabel = nullptr;
    QPushButton *btnMenu = nullptr;
    QPushButton *btnMin = nullptr;
    QPushButton *btnMax = nullptr;
    QPushButton *btnRestore = nullptr;
    QPushButton *btnClose = nullptr;

    // Shows the window's title as the desktop would, with its mark of unsaved changes.
    void showTitle();

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void OnMaxmize();
    void OnRestore();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool windowCoversDesktop() const;
};
