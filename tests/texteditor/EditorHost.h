/*
 * Implements the host interface for an editor under test. The four text setters append their
 * argument to public lists in call order, while the lookups return null or an empty list and the
 * remaining requests are ignored. A test drives the editor, then compares the lists with the calls
 * it expects.
 */
#pragma once

#include "RdTambleDoc.h"
#include "TbDesignHost.h"

#include <QList>
#include <QString>
#include <QStringList>

// Stands in for the main window and records what the text editor sends it.
class EditorHost : public TbDesignHost
{
public:
    RdTambleDoc *document() const override { return nullptr; }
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

    void setTextShadow(bool on) override { shadows.append(on); }
    void setTextHAlign(int code) override { hAligns.append(code); }
    void setTextVAlign(int code) override { vAligns.append(code); }
    void setTextHtml(const QString &html) override { htmls.append(html); }

    // Covers the four recorded setters; a call to one of the ignored overrides leaves this true.
    // Nothing here clears the lists, so they grow over a test.
    bool nothingSent() const
    {
        return shadows.isEmpty() && hAligns.isEmpty() && vAligns.isEmpty() && htmls.isEmpty();
    }

    QList<bool> shadows;
    QList<int> hAligns;
    QList<int> vAligns;
    QStringList htmls;
};
