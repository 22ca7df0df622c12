#pragma once

#include <QLabel>

class Tamble;

// The window's own title bar. (Placeholder: an empty bar until the window chrome lands.)
class TopInfoLabel : public QLabel
{
    Q_OBJECT

public:
    TopInfoLabel(QWidget *parent, Tamble *mainWnd);

    Tamble *mainWnd;
};
