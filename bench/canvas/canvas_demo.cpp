// Canvas demo: builds a design in code (a photo behind a generated template with an
// elliptic window and a soft rim, a turned caption with a shadow and a plain one), saves
// the canvas as the user sees it to canvas.png, and prints the page through QPrinter to
// print.pdf (and, for comparison, the print composition at screen resolution to
// print-screen.png).
//
// Usage: canvas_demo OUTPUT_FOLDER

#include "BenchHost.h"
#include "DemoImages.h"
#include "RdTextItm.h"
#include "TamblePaper.h"
#include "TbPaths.h"
#include "TBPhotoEditScene.h"
#include "TbPhotoEditView.h"
#include "TBPhotoPrintScene.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024);
    if (argc < 2) {
        std::fprintf(stderr, "usage: canvas_demo OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;
    // The pictures stand in for the project folder's photo and the program's template.
    TbPaths::setProjectDir(out.path());
    TbPaths::setTemplateDir(out.path());

    // An A4 template at 200 ppi and a 6-megapixel photo.
    const QString templatePath = out.filePath(QStringLiteral("demo-template.png"));
    DemoImages::windowTemplate(1654, 2339, QRectF(227, 300, 1200, 1500), 45).save(templatePath);
    const QString photoPath = out.filePath(QStringLiteral("demo-photo.jpg"));
    DemoImages::photo(3000, 2000).save(photoPath, "JPG", 90);

    BenchHost host;
    host.doc.paperSize = 0;
    TbPhotoEditView view(&host, nullptr);
    view.resize(800, 600);
    view.show();
    view.setTemplate(templatePath);
    view.setPhoto(photoPath);
    view.scalePhoto(1.2);

    view.addText();
    view.setTextHtml(
        QStringLiteral("<p align=\"center\"><span style=\" font-size:40pt; font-weight:700; "
                       "color:#1d3f8f;\">Happy Birthday, Anna!</span></p>"));
    RdTextItm *title = host.doc.paper->textItems.last();
    title->posInPrintPaper = PaperPos{0.08, 0.78, 0.84, 0.1, {}};
    title->rotate = -6;
    title->alignType = 0x00020002;

    view.addText();
    view.setTextHtml(QStringLiteral("<p><span style=\" font-size:18pt; color:#6a1b4d;\">"
                                    "12 May - with love from all of us</span></p>"));
    view.setTextShadow(false);
    RdTextItm *line = host.doc.paper->textItems.last();
    line->posInPrintPaper = PaperPos{0.1, 0.9, 0.8, 0.05, {}};
    line->alignType = 0x00030001;
    view.relayout(false);

    QApplication::processEvents();
    const QString canvasPath = out.filePath(QStringLiteral("canvas.png"));
    view.grab().save(canvasPath);

    // The page as the print job sends it: A4 paper, no margins, the ball-style offset.
    const QString pdfPath = out.filePath(QStringLiteral("print.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    printer.setPageSize(QPageSize(QSizeF(8.2687, 11.698), QPageSize::Inch));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    const QRectF pageRect = printer.pageRect(QPrinter::DevicePixel);
    TBPhotoPrintScene print(pageRect, &host, nullptr);
    print.setPrintOffset(8.0 / pageRect.width(), 4.0 / pageRect.height());
    print.printPaper(&printer, new QPainter(&printer), PaperSetup());

    QImage screenPage(pageRect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    screenPage.fill(Qt::white);
    TBPhotoPrintScene screen(pageRect, &host, nullptr);
    screen.setPrintOffset(8.0 / pageRect.width(), 4.0 / pageRect.height());
    screen.printPaper(nullptr, new QPainter(&screenPage), PaperSetup());
    screenPage.save(out.filePath(QStringLiteral("print-screen.png")));

    std::printf("%s\n%s\npage %g x %g units, print composed at %.3f image pixels per unit\n",
                qPrintable(canvasPath), qPrintable(pdfPath), pageRect.width(), pageRect.height(),
                print.imageResolution());
    return 0;
}
