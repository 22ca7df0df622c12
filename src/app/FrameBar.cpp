#include "FrameBar.h"

#include "ResourceDirs.h"

FrameBar::FrameBar(bool leftSide, QWidget *parent, Tamble *mainWnd)
    : QLabel(parent)
    , mainWnd(mainWnd)
    , leftSide(leftSide)
{
    setStyleSheet(QStringLiteral("background-image:url(") + ResourceImageDir +
                  QStringLiteral("BarLayout.png)"));
}
