#pragma once

#include <QGraphicsScene>

class QPainter;
class QPrinter;
class TbDesignHost;

// What a print job imposes on the printer after its dialog: a page-size code of the
// printer (QPageSize::PageSizeId; 0 is A4), a custom paper size in inches (-1 when none
// applies) and the orientation. The print scene only passes it through.
struct PaperSetup
{
    int pageSize = 0;
    double width = -1.0;
    double height = -1.0;
    bool landscape = false;
};

// The document's paper composed for printing: the frame and the captions built from the
// same fractions as on the canvas, placed on the page rectangle (optionally shifted by a
// small print offset), with no paper outline, no selection and no editing marks. It is
// never shown; it is rendered into the printer's painter.
class TBPhotoPrintScene : public QGraphicsScene
{
    Q_OBJECT

public:
    TBPhotoPrintScene(const QRectF &pageRect, TbDesignHost *mainWindow, QObject *parent);
    ~TBPhotoPrintScene() override;

    virtual bool isPrintScene() const;

    void setPrintOffset(double fx, double fy);
    // Where on the device printPaper() puts the page, in device units; by default (an empty
    // rectangle) the whole device. A sheet larger than the page takes it at its top-left.
    void setTarget(const QRectF &deviceRect);
    // Composes the page for painter's device and renders it there; painter is then deleted.
    void printPaper(QPrinter *printer, QPainter *painter, const PaperSetup &paperSetup);
    // The same in two steps, for a page rendered in parts (bands of rows, each a device of
    // its own under a painter shifted to its place): composed once for the page's device,
    // then rendered into each part. The painters stay the caller's.
    void preparePaper(const QPainter *painter);
    void renderPaper(QPainter *painter);
    // Where the page lies on the device being rendered into (for a band, partly outside
    // it); empty outside renderPaper().
    QRectF pageOnDevice() const { return renderedPage; }
    // The frame composed as a whole picture from the whole decoded photo before it is
    // drawn: the slow way, kept as the yardstick of the page composed while it is painted.
    void setComposedWhole(bool on);
    void composePaper();

    // Image pixels the frame's picture is composed with per page unit; 1 until a print
    // sets it from its painter.
    void setImageResolution(double pixelsPerUnit);
    double imageResolution() const;

    // How many image pixels a picture drawn through `painter` can use per device unit:
    // one per pixel on pixel devices, and for paper (printers, PDF) as many as make
    // 300 per inch. Never more than 300 per inch of paper.
    static double imagePixelsPerDeviceUnit(const QPainter *painter);

    TbDesignHost *mainWindow = nullptr;
    double offsetX = 0.0;
    double offsetY = 0.0;

private:
    QRectF deviceTarget(const QPainter *painter) const;

    double pixelsPerUnit = 1.0;
    QRectF target;
    QRectF renderedPage;
    bool composedWhole = false;
};
