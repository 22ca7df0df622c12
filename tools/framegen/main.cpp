// Renders one frame template: a design file at one paper's page size, written as PNG.
//   tb_framegen --paper 18|28 --design FILE.json --output FILE.png [--ppi N]

#include "FrameDesign.h"
#include "FrameRenderer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QTextStream>

#include <cmath>

namespace {

// The templates are drawn as finely as the page is printed, so that a print at 300 pixels
// per inch takes them pixel for pixel.
constexpr double DefaultPixelsPerInch = 300.0;
// The check in main() keeps the picture's size within reason: 10 gives paper 18 only 83 by 117
// pixels, while 1200 gives paper 28 15550 by 18900, over a gigabyte at four bytes a pixel.
constexpr double MinPixelsPerInch = 10.0;
constexpr double MaxPixelsPerInch = 1200.0;

// Turns a paper's size in inches into whole pixels, rounding each side to the nearest. At 300 per
// inch, paper 18 becomes 2481 by 3507 and paper 28 becomes 3887 by 4725. An unknown paper gives an
// empty size, which main() takes as the error sign.
QSize pagePixels(const QString &paper, double pixelsPerInch)
{
    if (paper == QLatin1String("18"))
        return QSize(int(std::lround(8.27 * pixelsPerInch)),
                     int(std::lround(11.69 * pixelsPerInch)));
    if (paper == QLatin1String("28"))
        return QSize(int(std::lround(12.958 * pixelsPerInch)),
                     int(std::lround(15.75 * pixelsPerInch)));
    return {};
}

int fail(const QString &message)
{
    QTextStream(stderr) << "tb_framegen: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Painting into an image draws no text, so no windowing system is needed.
    QCoreApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders a frame template."));
    parser.addHelpOption();
    const QCommandLineOption paperOption(QStringLiteral("paper"), QStringLiteral("18 or 28"),
                                         QStringLiteral("paper"));
    const QCommandLineOption designOption(
        QStringLiteral("design"), QStringLiteral("design file (JSON)"), QStringLiteral("file"));
    const QCommandLineOption outputOption(QStringLiteral("output"), QStringLiteral("PNG file"),
                                          QStringLiteral("file"));
    const QCommandLineOption scaleOption(QStringLiteral("preview"),
                                         QStringLiteral("render at this share of the size"),
                                         QStringLiteral("factor"), QStringLiteral("1"));
    const QCommandLineOption ppiOption(QStringLiteral("ppi"),
                                       QStringLiteral("pixels per inch of paper (300)"),
                                       QStringLiteral("n"), QString::number(DefaultPixelsPerInch));
    parser.addOptions({paperOption, designOption, outputOption, scaleOption, ppiOption});
    // This call ends the program itself for --help or an unknown option, so the code below sees
    // only options that were declared above.
    parser.process(app);

    bool ppiOk = false;
    const double pixelsPerInch = parser.value(ppiOption).toDouble(&ppiOk);
    if (!ppiOk || pixelsPerInch < MinPixelsPerInch || pixelsPerInch > MaxPixelsPerInch)
        return fail(QStringLiteral("--ppi must be a number from %1 to %2")
                        .arg(MinPixelsPerInch)
                        .arg(MaxPixelsPerInch));
    const QString paper = parser.value(paperOption);
    QSize pixels = pagePixels(paper, pixelsPerInch);
    if (pixels.isEmpty())
        return fail(QStringLiteral("--paper must be 18 or 28"));
    // Text that is not a number reads as 0, and like any factor outside 0 to 1 it leaves the full
    // size in place. The reduced sides are cut down, not rounded: 0.1 turns 2481 by 3507 into 248
    // by 350.
    const double preview = parser.value(scaleOption).toDouble();
    if (preview > 0 && preview < 1)
        pixels = QSize(int(pixels.width() * preview), int(pixels.height() * preview));

    FrameDesign design;
    QString error;
    if (!FrameDesign::load(parser.value(designOption), paper, design, error))
        return fail(error);
    // A null image is the only sign of failure here; the reason arrives in error.
    const QImage image = FrameRenderer::render(design, pixels, error);
    if (image.isNull())
        return fail(error);

    const QString output = parser.value(outputOption);
    // The image writer does not create folders. The result is not checked, since a folder that
    // could not be made shows up as a failed write below.
    QDir().mkpath(QFileInfo(output).absolutePath());
    // The format is fixed, so the file is a PNG whatever its suffix.
    QImageWriter writer(output, "png");
    // Print shops read the resolution from the file.
    QImage stamped = image.convertToFormat(QImage::Format_ARGB32);
    // Qt keeps resolution per metre and an inch is 0.0254 m, so 300 per inch is stored as 11811.
    const int dotsPerMeter = int(std::lround(pixelsPerInch / 0.0254));
    stamped.setDotsPerMeterX(dotsPerMeter);
    stamped.setDotsPerMeterY(dotsPerMeter);
    if (!writer.write(stamped))
        return fail(output + QStringLiteral(": ") + writer.errorString());
    return 0;
}
