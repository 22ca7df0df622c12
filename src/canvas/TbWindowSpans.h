#pragma once

#include <QImage>

#include <vector>

// The see-through runs of a frame template (its pixels that are not fully opaque, row by
// row, the fully clear ones apart from the rest), and the composing of a photo behind them. While
// the photo moves, only these pixels of the frame's picture change: the opaque rest keeps the
// template's pixels, and a drag step rewrites the windows alone.
class TbWindowSpans
{
public:
    // Finds the runs of a 32-bit premultiplied template.
    void build(const QImage &scaledTemplate);
    // Whether the runs are those of this very picture.
    bool isFor(const QImage &scaledTemplate) const;
    // Share of the template's pixels in runs (0 to 1).
    double coverage() const;
    // Writes every run pixel of `out` (premultiplied, the template's size) as the template
    // over the photo lying at `photoAt` (the template alone where the photo does not reach
    // or is null), exactly as drawing the photo with the toolkit's destination-over mode
    // onto the template would. Pixels outside the runs are left as they are.
    void composeBehind(QImage &out, const QImage &scaledTemplate, const QImage &photo,
                       const QPoint &photoAt) const;

private:
    struct Run
    {
        int y;
        int x0;
        int x1;
        // Every pixel fully transparent.
        bool clear;
    };
    std::vector<Run> runs;
    qint64 key = 0;
    QSize size;
    qint64 pixels = 0;
};
