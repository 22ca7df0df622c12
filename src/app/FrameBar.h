#pragma once

#include <QLabel>

class Tamble;

// A thin bar on the window's left or right edge. (Placeholder until the window chrome
// lands.)
class FrameBar : public QLabel
{
    Q_OBJECT

public:
    FrameBar(bool leftSide, QWidget *parent, Tamble *mainWnd);

    Tamble *mainWnd;
    bool leftSide;
};
