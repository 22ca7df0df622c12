#include "FakeHost.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "TamblePaper.h"
#include "TBPhotoEditScene.h"
#include "TBPhotoPrintScene.h"
#include "TextViewItem.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace {
// Paper sizes in inches as the print job imposes them, by paper-size code.
const QSizeF PaperInches[2] = {{8.2687, 11.698}, {12.958, 15.75}};

// Canvas sizes (the view's area) from the smallest window to a large one, wide and tall.
const QSizeF CanvasSizes[] = {{604, 368}, {800, 600}, {400, 700}, {1354, 917}, {1900, 1500}};

const QString Words =
    QStringLiteral("Happy birthday dear Annabelle, with love from all of us at the seaside house");

// Line texts without their spaces: a PDF keeps no spaces, and the tool that reads it back
// guesses them from the gaps between words.
QString unspaced(const QString &line)
{
    QString out = line;
    out.remove(QRegularExpression(QStringLiteral("\\s")));
    return out;
}

// The text of each line the caption's text breaks into, in order.
QStringList linesOf(const TextViewItem *item)
{
    QStringList out;
    QTextDocument *doc = item->textItem->document();
    doc->documentLayout()->documentSize(); // lays the text out
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            out << unspaced(block.text().mid(line.textStart(), line.textLength()));
        }
    }
    return out;
}

TextViewItem *printedCaption(QGraphicsScene &scene)
{
    for (QGraphicsItem *item : scene.items())
        if (auto *text = dynamic_cast<TextViewItem *>(item))
            return text;
    return nullptr;
}

QStringList pdfLines(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    QStringList out;
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString words = unspaced(line);
        if (!words.isEmpty())
            out << words;
    }
    return out;
}
} // namespace

// A caption breaks into the same lines wherever it is shown: on the canvas at every
// window size, in the print scene and in a PDF, on both papers. Its stored text and font
// sizes stay as they were written.
class TestCaptionLines : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void sameLinesEverywhere_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<double>("width");
        const auto paragraph = [](const QString &style, const QString &text) {
            return QStringLiteral("<p style=\"") + style + QStringLiteral("\">") + text +
                   QStringLiteral("</p>");
        };
        QTest::newRow("sans 22pt, half the paper")
            << paragraph(QStringLiteral("font-family:'DejaVu Sans'; font-size:22pt"), Words) << 0.5;
        QTest::newRow("serif bold 36pt, narrow")
            << paragraph(QStringLiteral("font-family:'DejaVu Serif'; font-size:36pt; "
                                        "font-weight:700"),
                         Words)
            << 0.45;
        QTest::newRow("mono 12pt, wide")
            << paragraph(QStringLiteral("font-family:'DejaVu Sans Mono'; font-size:12pt"),
                         Words + QLatin1Char(' ') + Words)
            << 0.8;
        QTest::newRow("fractional 10.5pt, very narrow")
            << paragraph(QStringLiteral("font-family:'DejaVu Sans'; font-size:10.5pt"), Words)
            << 0.17;
        QTest::newRow("sizes mixed in a line")
            << paragraph(QStringLiteral("font-family:'DejaVu Serif'; font-size:18pt"),
                         QStringLiteral("Happy <span style=\"font-size:40pt; font-weight:700\">"
                                        "birthday</span> dear Annabelle, with <i>love</i> from "
                                        "all of us at the seaside house"))
            << 0.42;
        QTest::newRow("two paragraphs, 48pt and 16pt")
            << paragraph(QStringLiteral("font-family:'DejaVu Sans'; font-size:48pt"),
                         QStringLiteral("Welcome home, Theodore")) +
                   paragraph(QStringLiteral("font-family:'DejaVu Sans'; font-size:16pt"), Words)
            << 0.61;
    }

    void sameLinesEverywhere()
    {
        QFETCH(QString, html);
        QFETCH(double, width);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils (pdftotext) are not installed");

        for (int paper : {0, 1}) {
            FakeHost host;
            host.doc.setPaperProps(ProjectProps{paper, 1});
            host.doc.paper->addTextItem(nullptr);
            RdTextItm *caption = host.doc.paper->textItems.last();
            caption->content = html;
            caption->enableShadow = false;
            caption->posInPrintPaper.x = 0.05;
            caption->posInPrintPaper.y = 0.05;
            caption->posInPrintPaper.width = width;
            caption->posInPrintPaper.height = 0.6;

            // The print scene on the page the print job sets up, rendered into a PDF; also
            // on a printer at its own resolution. Without the frame: its page-sized picture
            // would only make the PDFs slow to write.
            const QList<RdPageItm *> frame = host.doc.paper->pageItems;
            host.doc.paper->setPageItems({});
            QStringList expected;
            for (QPrinter::PrinterMode mode :
                 {QPrinter::ScreenResolution, QPrinter::HighResolution}) {
                const QString pdf = dir.filePath(QStringLiteral("%1-%2-%3.pdf")
                                                     .arg(QTest::currentDataTag())
                                                     .arg(paper)
                                                     .arg(mode));
                QPrinter printer(mode);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                printer.setPageSize(QPageSize(PaperInches[paper], QPageSize::Inch));
                printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
                TBPhotoPrintScene print(printer.pageRect(QPrinter::DevicePixel), &host, nullptr);
                print.printPaper(&printer, new QPainter(&printer), PaperSetup());
                const TextViewItem *printed = printedCaption(print);
                QVERIFY(printed);
                const QStringList lines = linesOf(printed);
                if (expected.isEmpty())
                    expected = lines;
                QCOMPARE(lines, expected);
                QVERIFY2(expected.size() >= 2, qPrintable(expected.join(QLatin1Char('|'))));
                // All of it lies on the page.
                const QGraphicsTextItem *text = printed->textItem;
                QVERIFY(
                    printed->mapRectToScene(text->mapRectToParent(text->boundingRect())).bottom() <
                    print.sceneRect().bottom());
                QCOMPARE(pdfLines(pdf), expected);
            }
            host.doc.paper->setPageItems(frame);

            for (const QSizeF &size : CanvasSizes) {
                TBPhotoEditScene canvas(QRectF(QPointF(0, 0), size), &host, nullptr);
                const TextViewItem *shown = caption->viewItem;
                QVERIFY(shown);
                const QStringList lines = linesOf(shown);
                if (lines != expected)
                    qWarning() << "paper" << paper << "canvas" << size << lines << "printed"
                               << expected;
                QCOMPARE(lines.size(), expected.size());
                QCOMPARE(lines, expected);
                // Drawn at the paper's scale, within the box's width.
                const QRectF drawn =
                    shown->textItem->mapRectToParent(shown->textItem->boundingRect());
                QVERIFY(std::abs(drawn.width() - shown->contentRect.width()) <= 1.0);
            }
            // Nothing of the scaling reaches the stored caption.
            QCOMPARE(caption->content, html);
        }
    }
};

QTEST_MAIN(TestCaptionLines)
#include "tst_captionlines.moc"
