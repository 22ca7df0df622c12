// The interface images, window icon, desktop icons and compiled-in images that the build
// puts into the program folder: every file the panes name is there, has the size the
// panes' geometry needs and works the way the panes use it (tiled, stretched, text on it).

#include "ResourceDirs.h"

#include <QColor>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QSvgRenderer>
#include <QtTest>

#include <cmath>

namespace {

const QString ProgramDir = QStringLiteral(TAMBLE_PROGRAM_DIR);
const QColor ButtonText(0x40, 0x40, 0x40);

QString imagePath(const QString &name)
{
    return ProgramDir + QLatin1Char('/') + ResourceImageDir + name;
}

double luminance(const QColor &c)
{
    auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A pixel of a picture with alpha as it shows over a background colour.
QColor over(QRgb pixel, const QColor &background)
{
    const double a = qAlpha(pixel) / 255.0;
    return QColor::fromRgbF(float(qRed(pixel) / 255.0 * a + background.redF() * (1 - a)),
                            float(qGreen(pixel) / 255.0 * a + background.greenF() * (1 - a)),
                            float(qBlue(pixel) / 255.0 * a + background.blueF() * (1 - a)));
}

} // namespace

class tst_InterfaceImages : public QObject
{
    Q_OBJECT

private slots:
    void namedImage_data();
    void namedImage();
    void hoverFaceDiffers_data();
    void hoverFaceDiffers();
    void buttonTextReadable_data();
    void buttonTextReadable();
    void leftPaneFlatWhereLabelsShowIt();
    void stretchedBackgroundChangesOnlyDownwards_data();
    void stretchedBackgroundChangesOnlyDownwards();
    void frameBarIsOneColour();
    void windowIconLoadsFromProgramFolder();
    void desktopIcon_data();
    void desktopIcon();
    void scalableDesktopIcon();
    void builtinImage_data();
    void builtinImage();
};

void tst_InterfaceImages::namedImage_data()
{
    // Expected width and height: a positive number is exact, a negative one a minimum
    // (tiled backgrounds must cover the widget), 0 any.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const struct
    {
        const char *file;
        int width;
        int height;
    } rows[] = {
        {"TitleBarBackGround.png", -1920, 77},
        {"logo.png", 300, 50},
        {"min_btn.png", 31, 17},
        {"min_btn_hover.png", 31, 17},
        {"max_btn.png", 31, 17},
        {"max_btn_hover.png", 31, 17},
        {"close_btn.png", 31, 17},
        {"close_btn_hover.png", 31, 17},
        {"main_menu_btn.png", 31, 17},
        {"main_menu_btn_hover.png", 31, 17},
        {"BarLayout.png", 0, 0},
        {"bottompanebg.png", 0, 105},
        {"bottompanebg_small.png", 0, 105},
        {"menu_btn.png", 68, 25},
        {"menu_btn_hover.png", 68, 25},
        {"menu_long_btn.png", 90, 25},
        {"menu_long_btn_hover.png", 90, 25},
        {"Lanage_btn.png", 120, 26},
        {"Lanage_btn_hover.png", 120, 26},
        {"rrbtn.png", 30, 25},
        {"rrbtn_hover.png", 30, 25},
        {"rlbtn.png", 30, 25},
        {"rlbtn_hover.png", 30, 25},
        {"addtxt.png", 30, 25},
        {"addtxthover.png", 30, 25},
        {"undo.png", 30, 26},
        {"undo_hover.png", 30, 26},
        {"undo_disabled.png", 30, 26},
        {"redo.png", 30, 26},
        {"redo_hover.png", 30, 26},
        {"redo_disabled.png", 30, 26},
        {"ZoomInOut.png", 31, 19},
        {"leftpanebg.png", 242, -1080},
        {"orvekLOGO.png", 201, 51},
        {"white.png", 0, 0},
        {"splash2.jpg", 0, 0},
    };
    for (const auto &r : rows)
        QTest::newRow(r.file) << QString::fromLatin1(r.file) << r.width << r.height;
}

void tst_InterfaceImages::namedImage()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QImageReader reader(imagePath(file));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(),
             qPrintable(reader.fileName() + QStringLiteral(": ") + reader.errorString()));
    auto fits = [](int actual, int expected) {
        return expected == 0 || (expected > 0 ? actual == expected : actual >= -expected);
    };
    QVERIFY2(fits(image.width(), width), qPrintable(QString::number(image.width())));
    QVERIFY2(fits(image.height(), height), qPrintable(QString::number(image.height())));
}

void tst_InterfaceImages::hoverFaceDiffers_data()
{
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("hover");
    const char *pairs[][2] = {
        {"min_btn.png", "min_btn_hover.png"},
        {"max_btn.png", "max_btn_hover.png"},
        {"close_btn.png", "close_btn_hover.png"},
        {"main_menu_btn.png", "main_menu_btn_hover.png"},
        {"menu_btn.png", "menu_btn_hover.png"},
        {"menu_long_btn.png", "menu_long_btn_hover.png"},
        {"Lanage_btn.png", "Lanage_btn_hover.png"},
        {"rrbtn.png", "rrbtn_hover.png"},
        {"rlbtn.png", "rlbtn_hover.png"},
        {"addtxt.png", "addtxthover.png"},
        {"undo.png", "undo_hover.png"},
        {"redo.png", "redo_hover.png"},
        {"undo.png", "undo_disabled.png"},
        {"redo.png", "redo_disabled.png"},
    };
    for (const auto &p : pairs)
        QTest::newRow(p[0]) << QString::fromLatin1(p[0]) << QString::fromLatin1(p[1]);
}

// The mouse must visibly change a button: the hover face (also the checked face of the
// step buttons) differs clearly from the normal one.
void tst_InterfaceImages::hoverFaceDiffers()
{
    QFETCH(QString, normal);
    QFETCH(QString, hover);
    const QImage a = QImage(imagePath(normal)).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(imagePath(hover)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!a.isNull() && !b.isNull());
    QCOMPARE(a.size(), b.size());
    const QColor pane(0xf4, 0xf6, 0xf9);
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            total += std::fabs(luminance(over(a.pixel(x, y), pane)) -
                               luminance(over(b.pixel(x, y), pane)));
    const double mean = total / (a.width() * a.height());
    QVERIFY2(mean > 0.02, qPrintable(QString::number(mean)));
}

void tst_InterfaceImages::buttonTextReadable_data()
{
    QTest::addColumn<QString>("face");
    for (const char *face : {"menu_btn.png", "menu_btn_hover.png", "menu_long_btn.png",
                             "menu_long_btn_hover.png", "Lanage_btn.png", "Lanage_btn_hover.png"})
        QTest::newRow(face) << QString::fromLatin1(face);
}

// Qt writes the button text in #404040 over the face in every state (normal, hover,
// checked); everywhere the text may lie it keeps at least the 4.5:1 contrast of small
// text that reads easily.
void tst_InterfaceImages::buttonTextReadable()
{
    QFETCH(QString, face);
    const QImage image = QImage(imagePath(face)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    const QColor pane = QImage(imagePath(QStringLiteral("leftpanebg.png"))).pixelColor(0, 0);
    // The text is centred: the middle half of the width, without the rim.
    const QRect text(image.width() / 4, 4, image.width() / 2, image.height() - 8);
    double worst = 100;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            worst = std::min(worst, contrast(ButtonText, over(image.pixel(x, y), pane)));
    QVERIFY2(worst >= 4.5, qPrintable(QString::number(worst)));
}

// The design control pane's style sheet also gives each caption label in it the pane's
// background, painted from the label's own corner; the picture's top-left corner, as large
// as the largest label (211 x 16, the logo label 201 x 51), must therefore be the flat pane
// colour, or every caption shows a patch.
void tst_InterfaceImages::leftPaneFlatWhereLabelsShowIt()
{
    const QImage pane =
        QImage(imagePath(QStringLiteral("leftpanebg.png"))).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!pane.isNull());
    const QRgb flat = pane.pixel(0, 0);
    QCOMPARE(qAlpha(flat), 255);
    for (int y = 0; y < 51; ++y)
        for (int x = 0; x < 211; ++x)
            QVERIFY2(pane.pixel(x, y) == flat, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void tst_InterfaceImages::stretchedBackgroundChangesOnlyDownwards_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("bottompanebg") << QStringLiteral("bottompanebg.png");
    QTest::newRow("bottompanebg_small") << QStringLiteral("bottompanebg_small.png");
}

// The bottom pane's pictures are stretched to the pane's width without keeping the
// aspect ratio; only a picture whose rows are each one colour survives that unharmed.
void tst_InterfaceImages::stretchedBackgroundChangesOnlyDownwards()
{
    QFETCH(QString, file);
    const QImage image = QImage(imagePath(file)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    for (int y = 0; y < image.height(); ++y) {
        const QRgb first = image.pixel(0, y);
        QCOMPARE(qAlpha(first), 255);
        for (int x = 1; x < image.width(); ++x)
            QVERIFY2(image.pixel(x, y) == first, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
}

// The status bar, the two 2-pixel edge bars and the status bar's size grip all tile the
// same picture, each from its own top-left corner; only a picture of one colour gives no
// seams where they meet (a pattern shows as a box round the grip, dashes along the edges).
void tst_InterfaceImages::frameBarIsOneColour()
{
    const QImage bar =
        QImage(imagePath(QStringLiteral("BarLayout.png"))).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!bar.isNull());
    const QRgb frame = bar.pixel(0, 0);
    QCOMPARE(qAlpha(frame), 255);
    for (int y = 0; y < bar.height(); ++y)
        for (int x = 0; x < bar.width(); ++x)
            QVERIFY2(bar.pixel(x, y) == frame, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

// The program sets its window icon from "Resources/images/AppIcon.ico", relative to its
// own folder, which it makes the working directory.
void tst_InterfaceImages::windowIconLoadsFromProgramFolder()
{
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(ProgramDir));
    const QIcon icon(QStringLiteral("Resources/images/AppIcon.ico"));
    const QImage image(QStringLiteral("Resources/images/AppIcon.ico"));
    QImageReader reader(QStringLiteral("Resources/images/AppIcon.ico"));
    const int pictures = reader.imageCount();
    QDir::setCurrent(previous);

    QVERIFY(!icon.isNull());
    QVERIFY(!image.isNull());
    QVERIFY(image.hasAlphaChannel());
    // A sharp picture for the title of a task bar entry and for a large switcher alike.
    const QList<QSize> sizes = icon.availableSizes();
    for (int px : {16, 32, 48, 256})
        QVERIFY2(sizes.contains(QSize(px, px)), qPrintable(QString::number(px)));
    QCOMPARE(pictures, int(sizes.size()));
    const QImage small = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(small.size(), QSize(16, 16));
    QCOMPARE(qAlpha(small.pixel(0, 0)), 0); // rounded corner
    QCOMPARE(qAlpha(small.pixel(8, 8)), 255);
}

void tst_InterfaceImages::desktopIcon_data()
{
    QTest::addColumn<int>("size");
    for (int px : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(px))) << px;
}

void tst_InterfaceImages::desktopIcon()
{
    QFETCH(int, size);
    const QString path =
        ProgramDir + QStringLiteral("/Resources/icons/hicolor/%1x%1/apps/tamble.png").arg(size);
    const QImage icon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    QCOMPARE(icon.pixelColor(size / 2, size / 2).alpha(), 255);
}

void tst_InterfaceImages::scalableDesktopIcon()
{
    QSvgRenderer svg(ProgramDir +
                     QStringLiteral("/Resources/icons/hicolor/scalable/apps/tamble.svg"));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.defaultSize().width(), svg.defaultSize().height());
}

void tst_InterfaceImages::builtinImage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("rotate cursor") << QStringLiteral("curs/rotate.png") << QSize(21, 19) << true;
    QTest::newRow("bold") << QStringLiteral("textbold.png") << QSize(9, 9) << true;
    QTest::newRow("italic") << QStringLiteral("textitalic.png") << QSize(9, 9) << true;
    QTest::newRow("underline") << QStringLiteral("textunder.png") << QSize(9, 11) << true;
    QTest::newRow("left") << QStringLiteral("textleft.png") << QSize(16, 16) << false;
    QTest::newRow("center") << QStringLiteral("textcenter.png") << QSize(16, 16) << false;
    QTest::newRow("right") << QStringLiteral("textright.png") << QSize(16, 16) << false;
    QTest::newRow("top") << QStringLiteral("texttop.png") << QSize(20, 18) << true;
    QTest::newRow("bottom") << QStringLiteral("textbottom.png") << QSize(20, 18) << true;
    QTest::newRow("vcenter") << QStringLiteral("textvcenter.png") << QSize(17, 17) << true;
    QTest::newRow("shadow") << QStringLiteral("txtshadow.png") << QSize(17, 16) << true;
}

// Users append "/" and the name to the prefix; the double slash must still find the file.
void tst_InterfaceImages::builtinImage()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);
    const QString path = BuiltinImageDir + QLatin1Char('/') + name;
    QVERIFY2(path.contains(QLatin1String("//")), qPrintable(path));
    QImageReader reader(path);
    QCOMPARE(QByteArray(reader.format()), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.hasAlphaChannel(), alpha);
    // Something is drawn: not one flat colour.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bool varies = false;
    for (int y = 0; y < argb.height() && !varies; ++y)
        for (int x = 0; x < argb.width() && !varies; ++x)
            varies = argb.pixel(x, y) != argb.pixel(0, 0);
    QVERIFY(varies);
}

QTEST_MAIN(tst_InterfaceImages)
#include "tst_interfaceimages.moc"
