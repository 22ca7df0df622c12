#pragma once

#include <QObject>
#include <QString>

class TBPhotoEditViewItem;

// One framed photo: the template in front, the user's photo behind it, and where the
// photo lies inside the frame.
class RdPageItm : public QObject
{
    Q_OBJECT

public:
    explicit RdPageItm(QObject *parent = nullptr);

    bool setFramePath(const QString &path);
    bool getFramePath(QString &out);
    bool setImagePath(const QString &path);
    bool getImagePath(QString &out);
    bool setRotate(int degrees);
    bool getRotate(int &out);
    bool setScale(double scale);
    bool getScale(double &out);

    QString framePath;
    QString imagePath;
    // Degrees; changed in steps of 90 and never wrapped to 0..359.
    int rotate = 0;
    double scale = 1.0;
    // Fractions of the displayed photo's width and height; -1 marks a photo that has
    // not been placed yet and is to be centred.
    double imgLeftOff = -1.0;
    double imgTopOff = -1.0;
    // The item showing this record on the edit canvas; not owned.
    TBPhotoEditViewItem *viewItem = nullptr;
};
