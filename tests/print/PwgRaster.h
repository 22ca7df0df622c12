#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

// A print job as a PWG raster printer receives it: the page header's paper and resolution,
// the number of pages, and the first page's pixels.
struct PwgRaster
{
    int pages = 0;
    // The paper in points, and the pixels and resolution of the page.
    QSizeF pageSizePt;
    QSize pixels;
    QSize dpi;
    QImage firstPage;

    // False when the file is no PWG raster of 8-bit sRGB or grey pages.
    static bool read(const QString &path, PwgRaster &out);
};
