// Caption editor benchmark: what one keystroke costs from the key press to the redrawn
// caption on the canvas (the editor exports its whole text as HTML, the caption takes it
// and lays it out again), for short and long captions; and the two halves on their own.
//
// Usage: bench_textedit

#include "BenchHost.h"
#include "MyEditBox.h"
#include "TBPhotoEditScene.h"
#include "TextEdit.h"
#include "TextViewItem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Hands the editor's changes to the canvas, as the main window does.
class EditorBenchHost : public BenchHost
{
public:
    void setTextHtml(const QString &html) override
    {
        if (scene)
            scene->setTextHtml(html);
    }
    TBPhotoEditScene *scene = nullptr;
};

struct Figures
{
    double median;
    double p95;
};

Figures measure(int runs, const std::function<void()> &step)
{
    for (int i = 0; i < 20; ++i)
        step();
    std::vector<double> ms;
    ms.reserve(runs);
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        clock.start();
        step();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 95 / 100]};
}

QString words(int characters)
{
    const QString sentence = QStringLiteral("Happy birthday dear Annabelle, with love from us. ");
    QString out;
    while (out.size() < characters)
        out += sentence;
    out.truncate(characters);
    return out;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("Per keystroke, median / p95 in ms (200 runs after 20 to warm up)\n");
    std::printf("%-11s %18s %18s %18s %18s\n", "caption", "key to caption", "HTML export",
                "caption update", "canvas repaint");
    // The first round only warms the process up (font and glyph caches); it is not shown.
    const QList<int> rounds = {200, 20, 200, 2000};
    for (int round = 0; round < rounds.size(); ++round) {
        const int characters = rounds.at(round);
        EditorBenchHost host;
        TBPhotoEditScene scene(QRectF(0, 0, 800, 600), &host, nullptr);
        host.scene = &scene;
        scene.addText();
        const TextViewItem *caption = scene.currentText;
        QImage canvas(800, 600, QImage::Format_ARGB32_Premultiplied);

        TextEdit editor(&host, nullptr);
        editor.resize(700, 105);
        editor.show();
        editor.setItemHtml(QStringLiteral("<p><b>") + words(characters) +
                           QStringLiteral("</b></p>"));
        QTextCursor end = editor.editBox->textCursor();
        end.movePosition(QTextCursor::End);
        editor.editBox->setTextCursor(end);

        // The caption's new layout is made when it is asked for its size.
        const auto laidOut = [caption] { caption->textItem->boundingRect(); };
        // Typing and taking back by turns keeps the caption at its length.
        bool typeNext = true;
        const Figures key = measure(200, [&] {
            QTest::keyClick(editor.editBox, typeNext ? Qt::Key_A : Qt::Key_Backspace);
            typeNext = !typeNext;
            laidOut();
        });
        const Figures exported = measure(200, [&] { editor.editBox->document()->toHtml(); });
        const QString html = editor.editBox->document()->toHtml();
        const Figures update = measure(200, [&] {
            scene.setTextHtml(html);
            laidOut();
        });
        const Figures repaint = measure(200, [&] {
            canvas.fill(Qt::white);
            QPainter p(&canvas);
            scene.render(&p);
        });
        if (round == 0)
            continue;
        const auto show = [](const Figures &f) { std::printf(" %8.3f / %7.3f", f.median, f.p95); };
        std::printf("%5d chars ", characters);
        show(key);
        show(exported);
        show(update);
        show(repaint);
        std::printf("\n");
    }
    return 0;
}
