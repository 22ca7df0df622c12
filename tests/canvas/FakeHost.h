/*
 * Gives a canvas something to report to without a window, and keeps a log that tests can read
 * afterwards. Selection reports stop here, while caption geometry is logged first and then passed
 * to the scene if a test has set one. The remaining actions do nothing, so tests call the view or
 * the scene directly for those.
 */
#pragma once

#include "RdTambleDoc.h"
#include "TbDesignHost.h"
#include "TBPhotoEditScene.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QRectF>

// Stands in for the main window: owns a document, records what the canvas reports and
// hands the caption geometry back to the edit scene as the real forwarding chain does.
class FakeHost : public TbDesignHost
{
public:
    FakeHost() { doc.resetPaper(ProjectProps{0, 1}); }

    RdTambleDoc *document() const override { return docGone ? nullptr : &doc; }
    TbCentPane *centralPane() const override { return nullptr; }
    QList<QAction *> languageActions() const override { return {}; }
    void chooseFrameSize(int) override {}
    void chooseFrameStyle(int) override {}
    void rotatePhoto(int) override {}
    void scalePhoto(double) override {}
    void choosePhotoFolder() override {}
    void useTemplate(const QString &) override {}
    void usePhoto(const QString &) override {}

    void onSelectionChanged(TBPhotoEditViewItem *frame, TextViewItem *text) override
    {
        reports.append(qMakePair(frame, text));
    }
    void storeTextGeometry(const QRectF &rect) override
    {
        storedRects.append(rect);
        if (scene)
            scene->storeTextGeometry(rect);
    }
    void storeTextGeometryAndAngle(const QRectF &rect, double angle) override
    {
        storedRects.append(rect);
        storedAngles.append(angle);
        if (scene)
            scene->storeTextGeometryAndAngle(rect, angle);
    }
    void setTextShadow(bool) override {}
    void setTextHAlign(int) override {}
    void setTextVAlign(int) override {}
    void setTextHtml(const QString &) override {}

    // Mutable because document() is const yet hands out a pointer through which the canvas edits
    // the document.
    mutable RdTambleDoc doc;
    bool docGone = false;
    // Becomes null by itself when the scene is destroyed, so later geometry is only logged.
    QPointer<TBPhotoEditScene> scene;
    QList<QPair<TBPhotoEditViewItem *, TextViewItem *>> reports;
    QList<QRectF> storedRects;
    // Grows only with calls that carry an angle, so its indexes need not match those of
    // storedRects.
    QList<double> storedAngles;
};
