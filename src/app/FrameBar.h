#pragma once

#include <QCursor>
#include <QLabel>

class Tamble;

// A thin bar on the window's left or right edge; dragging it moves that edge.
class FrameBar : public QLabel
{
    Q_OBJECT

public:
    FrameBar(bool leftSide, QWidget *parent, Tamble *mainWnd);

    Tamble *mainWnd = nullptr;
    bool dragging = false;
    int lastX = 0;
    int lastY = 0;
    bool leftSide = false;
    QCursor savedCursor;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
