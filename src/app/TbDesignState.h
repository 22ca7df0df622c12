#pragma once

#include "PaperPos.h"

#include <QList>
#include <QString>

class QSizeF;
class RdTambleDoc;

// What a user can change in a design, copied out of the document so that the main window
// can tell whether an operation changed anything. Taking one is cheap: the strings are
// shared, not copied.
class TbDesignState
{
public:
    static TbDesignState of(const RdTambleDoc *doc);

    // Caption boxes count as unchanged when they moved by less than one pixel of the paper
    // as shown (`paperPixels`, empty when unknown): a click on a caption stores its box
    // again, rounded to the screen.
    bool sameAs(const TbDesignState &other, const QSizeF &paperPixels) const;

private:
    struct Caption
    {
        PaperPos box;
        QString content;
        double rotate = 0.0;
        bool shadow = false;
        quint32 align = 0;
    };

    int paperSize = 0;
    int frameStyle = 0;
    bool hasPage = false;
    QString framePath;
    QString imagePath;
    int rotate = 0;
    double scale = 0.0;
    double left = 0.0;
    double top = 0.0;
    QList<Caption> captions;
};
