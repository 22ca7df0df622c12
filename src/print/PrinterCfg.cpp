#include "PrinterCfg.h"

#include "DevModeBlock.h"
#include "TbPaths.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QSaveFile>
#include <QtEndian>

namespace {

// The CUPS options the print dialog's property pages set travel on the print engine under
// this property key (Qt's CUPS support defines it; there is no public name for it).
const auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Options that belong to one job, not to the printer: remembered, they would hold or cut
// every later print.
bool isJobOption(const QString &name)
{
    static const char *const jobOptions[] = {"page-ranges",  "page-set",    "job-hold-until",
                                             "job-priority", "job-billing", "job-sheets"};
    for (const char *o : jobOptions)
        if (name == QLatin1String(o))
            return true;
    return false;
}

// A name line longer than this is no printer name; the file is read no further than the
// name, the length and the largest block.
constexpr qint64 MaxNameLine = 64 * 1024;

} // namespace

bool parsePrinterCfg(const QByteArray &bytes, DevModeBlock &block, QString &printerName)
{
    block = DevModeBlock();
    printerName.clear();
    if (bytes.isEmpty())
        return false;
    // The line up to and including the first line feed, or to the end; its last character
    // is the line feed.
    const qsizetype feed = bytes.indexOf('\n');
    const qsizetype lineEnd = feed < 0 ? bytes.size() : feed + 1;
    printerName = QString::fromLatin1(bytes.constData(), lineEnd - 1);

    const qsizetype rest = bytes.size() - lineEnd;
    if (rest < 4)
        return false;
    const qint32 length = qFromLittleEndian<qint32>(bytes.constData() + lineEnd);
    if (length <= 0 || length > MaxDevModeBlockSize || length > rest - 4)
        return false;
    const DevModeBlock candidate(bytes.mid(lineEnd + 4, length));
    DevModeBlock::Settings settings;
    if (!candidate.decode(settings))
        return false;
    block = candidate;
    return true;
}

QByteArray formatPrinterCfg(const DevModeBlock &block, const QString &printerName)
{
    QByteArray out = printerName.toLatin1();
    out.append('\n');
    const qint32 length = qToLittleEndian<qint32>(block.size());
    out.append(reinterpret_cast<const char *>(&length), 4);
    out.append(block.bytes());
    return out;
}

bool loadPrinterCfg(DevModeBlock &block, QString &printerName)
{
    block = DevModeBlock();
    printerName.clear();
    QFile file(TbPaths::printerConfigFile());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return parsePrinterCfg(file.read(MaxNameLine + 4 + MaxDevModeBlockSize), block, printerName);
}

bool savePrinterCfg(const DevModeBlock &block, const QString &printerName)
{
    const QByteArray bytes = formatPrinterCfg(block, printerName);
    QSaveFile file(TbPaths::printerConfigFile());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() does not report a failure of its own last flush: flush first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void applyDevMode(QPrinter &printer, const DevModeBlock &block)
{
    DevModeBlock::Settings s;
    if (!block.decode(s))
        return;
    if (s.pageSizeId) {
        QPageSize size;
        if (*s.pageSizeId == QPageSize::Custom) {
            if (s.pageWidthPt && s.pageHeightPt)
                size = QPageSize(QSizeF(*s.pageWidthPt, *s.pageHeightPt), QPageSize::Point,
                                 QString(), QPageSize::ExactMatch);
        } else {
            size = QPageSize(QPageSize::PageSizeId(*s.pageSizeId));
        }
        if (size.isValid())
            printer.setPageSize(size);
    }
    if (s.orientation)
        printer.setPageOrientation(QPageLayout::Orientation(*s.orientation));
    if (s.colorMode)
        printer.setColorMode(QPrinter::ColorMode(*s.colorMode));
    if (s.duplex)
        printer.setDuplex(QPrinter::DuplexMode(*s.duplex));
    if (s.copies)
        printer.setCopyCount(*s.copies);
    if (s.collate)
        printer.setCollateCopies(*s.collate);
    if (s.resolution)
        printer.setResolution(*s.resolution);
    if (s.paperSource)
        printer.setPaperSource(QPrinter::PaperSource(*s.paperSource));
    if (s.pageOrder)
        printer.setPageOrder(QPrinter::PageOrder(*s.pageOrder));
    if (s.cupsOptions && printer.outputFormat() == QPrinter::NativeFormat && printer.printEngine())
        printer.printEngine()->setProperty(CupsOptionsKey, *s.cupsOptions);
}

DevModeBlock currentDevMode(const QPrinter &printer)
{
    DevModeBlock::Settings s;
    const QPageSize size = printer.pageLayout().pageSize();
    s.pageSizeId = int(size.id());
    const QSizeF points = size.size(QPageSize::Point);
    if (points.isValid()) {
        s.pageWidthPt = points.width();
        s.pageHeightPt = points.height();
    }
    s.orientation = int(printer.pageLayout().orientation());
    s.colorMode = int(printer.colorMode());
    s.duplex = int(printer.duplex());
    s.copies = printer.copyCount();
    s.collate = printer.collateCopies();
    s.resolution = printer.resolution();
    s.paperSource = int(printer.paperSource());
    s.pageOrder = int(printer.pageOrder());
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.printEngine()) {
        const QStringList all = printer.printEngine()->property(CupsOptionsKey).toStringList();
        QStringList kept;
        for (qsizetype i = 0; i + 1 < all.size(); i += 2)
            if (!isJobOption(all.at(i)))
                kept << all.at(i) << all.at(i + 1);
        s.cupsOptions = kept;
    }
    return DevModeBlock::encode(s);
}
