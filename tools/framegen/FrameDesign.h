#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QString>

// One frame template design as read from its design file: the theme that paints the
// artwork, its colours and options, and the windows through which the photo shows.
// Window places are fractions of the page (x of the width, y of the height) and window
// sizes fractions of the page width, so one design serves both papers; a design may give
// other windows for a paper in a block named after it ("paper28").
class FrameDesign
{
public:
    struct Window
    {
        QString shape;       // "ball", "oval", "heart" or "star"
        QPointF centre;      // fractions of the page
        double size = 0.7;   // fraction of the page width
        double rotate = 0;   // degrees
        double aspect = 1.0; // height / width of an oval
    };

    struct Rim
    {
        double shadow = 0;      // strength of the inner shadow on the photo, 0..1
        double shadowBlur = 20; // design units (the page is 1000 wide)
        QPointF shadowOffset{0, 8};
        double feather = 0; // width of the soft fade into the artwork, design units
        QColor shadowColor{24, 14, 32};
    };

    static bool load(const QString &path, const QString &paper, FrameDesign &design,
                     QString &error);

    QColor color(const QString &name, const QColor &fallback) const;
    QList<QColor> colors(const QString &name) const;
    double option(const QString &name, double fallback) const;
    QString textOption(const QString &name, const QString &fallback) const;

    QString theme;
    quint64 seed = 1;
    QList<Window> windows;
    Rim rim;

private:
    QJsonObject colorTable;
    QJsonObject options;
};
