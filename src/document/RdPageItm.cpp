/*
 * Stores and copies out the fields of a framed photo unchanged. Every setter and getter returns
 * true, so the result says nothing about whether a path exists or a number makes sense.
 */
#include "RdPageItm.h"

RdPageItm::RdPageItm(QObject *parent)
    : QObject(parent)
{}

bool RdPageItm::setFramePath(const QString &path)
{
    framePath = path;
    return true;
}

bool RdPageItm::getFramePath(QString &out)
{
    out = framePath;
    return true;
}

bool RdPageItm::setImagePath(const QString &path)
{
    imagePath = path;
    return true;
}

bool RdPageItm::getImagePath(QString &out)
{
    out = imagePath;
    return true;
}

bool RdPageItm::setRotate(int degrees)
{
    rotate = degrees;
    return true;
}

bool RdPageItm::getRotate(int &out)
{
    out = rotate;
    return true;
}

bool RdPageItm::setScale(double value)
{
    scale = value;
    return true;
}

bool RdPageItm::getScale(double &out)
{
    out = scale;
    return true;
}
