#pragma once

#include "PaperPos.h"

#include <QList>
#include <QString>

class QSizeF;
class RdTambleDoc;

// What a user can change in a design, copied out of the document: the main window tells
// with it whether an operation changed anything, and the history of changes keeps one
// for each step so that the design can be put back exactly as it was. Taking one is cheap:
// the strings are shared, not copied.
class TbDesignState
{
public:
    // What a change did, as the history names it; the first difference found decides, in
    // this order.
    enum Change {
        NoChange,
        CaptionAdded,
        CaptionDeleted,
        PaperSize,
        Style,
        Template,
        Photo,
        PhotoTurn,
        PhotoZoom,
        PhotoMove,
        CaptionText,
        CaptionShadow,
        CaptionAlign,
        CaptionTurn,
        CaptionResize,
        CaptionMove,
    };

    static TbDesignState of(const RdTambleDoc *doc);

    // Caption boxes count as unchanged when they moved by less than one pixel of the paper
    // as shown (`paperPixels`, empty when unknown): a click on a caption stores its box
    // again, rounded to the screen.
    bool sameAs(const TbDesignState &other, const QSizeF &paperPixels) const;
    // The same values to the last bit.
    bool operator==(const TbDesignState &other) const;
    bool operator!=(const TbDesignState &other) const { return !(*this == other); }

    // What leads from this state to `after`; `caption` (when given) gets the caption the
    // change concerns, -1 for none.
    Change changeTo(const TbDesignState &after, int *caption = nullptr) const;

    // Writes this state into the document, reusing its records. True when records had to
    // be added or removed: the canvas must then be built anew rather than refreshed.
    bool applyTo(RdTambleDoc *doc) const;

    int captionCount() const { return int(captions.size()); }
    QString captionContent(int index) const;

private:
    struct Page
    {
        QString framePath;
        QString imagePath;
        int rotate = 0;
        double scale = 0.0;
        double left = 0.0;
        double top = 0.0;
    };
    struct Caption
    {
        PaperPos box;
        QString content;
        double scale = 0.0;
        double rotate = 0.0;
        bool shadow = false;
        quint32 align = 0;
    };

    int paperSize = 0;
    int frameStyle = 0;
    QList<Page> pages;
    QList<Caption> captions;
};
