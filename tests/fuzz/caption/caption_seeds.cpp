// Writes caption rich text, as the text editor exports it and as hand-made or hostile
// text looks, as the seed corpus of the caption fuzzer. Usage: caption_seeds FOLDER

#include "SeedFolder.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// What the editor sends for a formatted caption.
QByteArray editorHtml()
{
    // The text engine behind this document looks up fonts, so this function may run only once main
    // has made its QGuiApplication.
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat big;
    big.setFontPointSize(28);
    big.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Happy birthday "), big);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    italic.setFontUnderline(true);
    italic.setForeground(QColor(200, 30, 90));
    cursor.insertText(QStringLiteral("Anna & Ben"), italic);
    // The new block takes over the character format at the cursor, so the date line below is
    // italic, underlined and coloured as well.
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("1. 6. 2024 — Grüße ✿"));
    return doc.toHtml().toUtf8();
}

// Carries the image inside the HTML as a base64 data URI, so the seed needs no file beside it. The
// 4 pixel picture is shown 20 wide, so it also asks for scaling.
QByteArray pictureHtml()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; filling it makes the seed the same on each run.
    image.fill(QColor(10, 200, 30));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "<p>A<img src=\"data:image/png;base64," + png.toBase64() + "\" width=\"20\"/>B</p>";
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, whose constructor picks the platform plugin;
    // offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return writeSeeds(
        argc, argv,
        {
            {"editor", editorHtml()},
            {"picture", pictureHtml()},
            {"plain", "Alles Gute!"},
            {"sizes", "<p style=\"font-size:8.25pt\">a<span style=\"font-size:72pt;\">b</span>"
                      "<span style=\"font-size:.5pt\">c</span><span style=\"font-size:\">d"
                      "</span></p>"},
            {"table", "<table border=1><tr><td>1</td><td rowspan=2>2</td></tr><tr><td>3"
                      "</td></tr></table><ul><li>x<ol><li>y</li></ol></li></ul>"},
            {"local-files", "<img src=\"/dev/zero\"><img src=\"file:///etc/passwd\">"
                            "<link rel=stylesheet href=\"/etc/hostname\">"},
            {"css", "<style>p{font-size:40px;letter-spacing:10px;line-height:300%}</style>"
                    "<p dir=rtl>שלום <sup>1</sup><sub>2</sub></p><hr/><pre>\tx</pre>"},
        });
}
