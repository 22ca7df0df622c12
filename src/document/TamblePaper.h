#pragma once

#include <QList>
#include <QObject>

class RdPageItm;
class RdTambleDoc;
class RdTextItm;

// The sheet of a design: one framed photo (kept as a list) and the captions in order of
// creation. The paper owns every item it lists, also items handed to it by a caller.
class TamblePaper : public QObject
{
    Q_OBJECT

public:
    explicit TamblePaper(RdTambleDoc *parent = nullptr);
    ~TamblePaper() override;

    bool getPageItems(QList<RdPageItm *> &out);
    bool setPageItems(const QList<RdPageItm *> &items);
    bool addTextItem(RdTextItm *item);
    bool getTextItems(QList<RdTextItm *> &out);
    bool removeTextItem(RdTextItm *item);

    QList<RdPageItm *> pageItems;
    QList<RdTextItm *> textItems;
};
