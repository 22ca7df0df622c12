#include "TbExporter.h"

#include "RdTambleDoc.h"
#include "TbDesignHost.h"
#include "TbPngWriter.h"
#include "TbPrintPage.h"
#include "TbTermination.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

namespace {

// Device units of the PDF: fine enough that caption boxes truncated to whole units lose
// nothing visible. Pictures are composed at the print's own resolution regardless.
constexpr int PdfUnitsPerInch = 1200;
constexpr double MetresPerInch = 0.0254;
// Rows of the page composed at a time for a PNG: one strip of the frame's composition.
constexpr int PageBandRows = 256;

// The sheet's size in inches from its definition, without the rounding of QPageSize::size().
QSizeF paperInches(const QPageSize &size)
{
    const QSizeF d = size.definitionSize();
    switch (size.definitionUnits()) {
    case QPageSize::Millimeter:
        return d / 25.4;
    case QPageSize::Inch:
        return d;
    default:
        return size.size(QPageSize::Point) / 72.0;
    }
}

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

const RdTambleDoc *designOf(TbDesignHost *host)
{
    const RdTambleDoc *doc = host ? host->document() : nullptr;
    return doc && doc->paper ? doc : nullptr;
}

} // namespace

QByteArray TbExporter::pdfPage(TbDesignHost *host, const QString &title, QString *error)
{
    const auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    const RdTambleDoc *doc = designOf(host);
    if (!doc)
        return failed(tr("There is no design to export."));
    const PaperSetup setup = TbPrintPage::buildPaperSetup(doc->paperSize);

    // The page is made in memory first: nothing is written at the target until it is whole.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(PdfUnitsPerInch);
        writer.setCreator(QStringLiteral("Tamble"));
        writer.setTitle(title);
        if (!writer.setPageLayout(TbPrintPage::pageLayout(setup)))
            return failed(tr("The paper size cannot be set."));
        auto *painter = new QPainter;
        if (!painter->begin(&writer)) {
            delete painter;
            return failed(tr("The PDF page cannot be started."));
        }
        const QRectF pageRect = writer.pageLayout().paintRectPixels(writer.resolution());
        TbPrintPage::render(host, nullptr, painter, pageRect, writer.resolution(), setup);
    }
    if (pdf.data().isEmpty())
        return failed(tr("The PDF page could not be made."));
    return pdf.data();
}

bool TbExporter::exportPdf(TbDesignHost *host, const QString &path, QString *error)
{
    const QByteArray bytes = pdfPage(host, QFileInfo(path).completeBaseName(), error);
    return !bytes.isEmpty() && writeFile(path, bytes, error);
}

QByteArray TbExporter::pngPage(TbDesignHost *host, int ppi, QString *error)
{
    const auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    const RdTambleDoc *doc = designOf(host);
    if (!doc)
        return failed(tr("There is no design to export."));
    if (ppi < MinPpi || ppi > MaxPpi)
        return failed(tr("The resolution must be between %1 and %2 pixels per inch.")
                          .arg(MinPpi)
                          .arg(MaxPpi));
    const PaperSetup setup = TbPrintPage::buildPaperSetup(doc->paperSize);
    const QSizeF inches = paperInches(TbPrintPage::pageLayout(setup).pageSize());
    const QSize pixels(qRound(inches.width() * ppi), qRound(inches.height() * ppi));

    const auto noMemory = [&] {
        return failed(tr("There is not enough memory for a page of %1 × %2 pixels.")
                          .arg(pixels.width())
                          .arg(pixels.height()));
    };
    // The page's pixels are sRGB (every photo was turned into sRGB when it was read); the file
    // says so, for viewers and print services that manage colour, and carries the paper's
    // physical size (pHYs). Each band is deflated on another core while the next is composed,
    // so the page is never held whole.
    const int dotsPerMetre = qRound(ppi / MetresPerInch);
    TbPngWriter writer(pixels, dotsPerMetre, dotsPerMetre);
    if (!TbPrintPage::renderBands(host, pixels, ppi, PageBandRows,
                                  [&writer](const QImage &band) { return writer.add(band); }))
        return noMemory();
    // Encoded in memory, then written whole: a full disk is better met by our own write,
    // which keeps the old file.
    const QByteArray bytes = writer.finish();
    if (bytes.isEmpty())
        return noMemory();
    return bytes;
}

bool TbExporter::exportPng(TbDesignHost *host, const QString &path, int ppi, QString *error)
{
    const QByteArray bytes = pngPage(host, ppi, error);
    return !bytes.isEmpty() && writeFile(path, bytes, error);
}

bool TbExporter::writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    // A program asked to end writes nothing more.
    if (TbTermination::requested())
        return fail(error, tr("The export was stopped."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(
            error,
            tr("%1 cannot be written: %2").arg(QFileInfo(path).fileName(), file.errorString()));
    // commit() does not report a failure of its own last flush: flush first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(error, tr("%1 cannot be written: %2").arg(QFileInfo(path).fileName(), why));
    }
    if (!file.commit())
        return fail(
            error,
            tr("%1 cannot be written: %2").arg(QFileInfo(path).fileName(), file.errorString()));
    return true;
}
