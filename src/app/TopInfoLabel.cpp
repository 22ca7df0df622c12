#include "TopInfoLabel.h"

TopInfoLabel::TopInfoLabel(QWidget *parent, Tamble *mainWnd)
    : QLabel(parent)
    , mainWnd(mainWnd)
{}
