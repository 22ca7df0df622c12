#pragma once

#include "TbDesignHost.h"

// A host that only holds a design: enough for composing and exporting a page where there
// is no main window, as in an export from the command line.
class TbDocumentHost : public TbDesignHost
{
public:
    explicit TbDocumentHost(RdTambleDoc *doc);

    RdTambleDoc *document() const override;
    TbCentPane *centralPane() const override;
    QList<QAction *> languageActions() const override;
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

private:
    RdTambleDoc *doc;
};
