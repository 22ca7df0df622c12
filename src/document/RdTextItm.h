#pragma once

#include "PaperPos.h"

#include <QObject>
#include <QString>

class TamblePaper;
class TextViewItem;

// One caption on the paper: its box as fractions of the paper, the rich text and how it
// is drawn. Owned by the paper that lists it (it has no Qt parent).
class RdTextItm : public QObject
{
    Q_OBJECT

public:
    // Horizontal code in the upper 16 bits, vertical code in the lower 16 bits:
    // 1 left/top, 2 centre, 3 right/bottom.
    static constexpr quint32 DefaultAlign = 0x00010001;

    explicit RdTextItm(TamblePaper *paper = nullptr);

    PaperPos posInPrintPaper;
    QString content;
    double scale = 1.0;
    double rotate = 0.0;
    bool enableShadow = true;
    // The item showing this record on the edit canvas; not owned.
    TextViewItem *viewItem = nullptr;
    quint32 alignType = DefaultAlign;
};
