#pragma once

#include "RdTambleDoc.h"
#include "TbDesignHost.h"

#include <QList>

// The least main window the canvas needs outside the program: a document and nothing
// else. Caption geometry is not forwarded (the benchmarks and the demo set it directly).
class BenchHost : public TbDesignHost
{
public:
    BenchHost() { doc.resetPaper(ProjectProps{0, 1}); }

    RdTambleDoc *document() const override { return &doc; }
    TbCentPane *centralPane() const override { return nullptr; }
    QList<QAction *> languageActions() const override { return {}; }
    void chooseFrameSize(int) override {}
    void chooseFrameStyle(int) override {}
    void rotatePhoto(int) override {}
    void scalePhoto(double) override {}
    void choosePhotoFolder() override {}
    void useTemplate(const QString &) override {}
    void usePhoto(const QString &) override {}
    void onSelectionChanged(TBPhotoEditViewItem *, TextViewItem *) override {}
    void storeTextGeometry(const QRectF &) override {}
    void storeTextGeometryAndAngle(const QRectF &, double) override {}
    void setTextShadow(bool) override {}
    void setTextHAlign(int) override {}
    void setTextVAlign(int) override {}
    void setTextHtml(const QString &) override {}

    mutable RdTambleDoc doc;
};
