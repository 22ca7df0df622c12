/*
 * Keeps coverage values in a tightly packed byte array, one per pixel of a page rectangle. A path
 * is rasterised through a temporary QImage and copied in, after which the mask can be inverted or
 * blurred in place. The blur alternates row and column passes that share one line routine and one
 * scratch buffer.
 */
#include "AlphaMask.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

AlphaMask::AlphaMask(const QRect &area)
    : rect(area)
    , data(std::size_t(std::max(0, area.width())) * std::size_t(std::max(0, area.height())), 0)
{}

AlphaMask AlphaMask::fromPath(const QPainterPath &path, const QRect &area)
{
    AlphaMask mask(area);
    if (area.isEmpty())
        return mask;
    QImage image(area.size(), QImage::Format_Alpha8);
    image.fill(0);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // Moves page coordinates so that the area's top left corner lands on pixel 0, 0.
        p.translate(-area.topLeft());
        p.drawPath(path);
    }
    // Copied row by row because QImage pads its lines to four bytes: a width of 10 takes 12 there,
    // but 10 in the mask.
    for (int y = 0; y < area.height(); ++y)
        std::copy_n(image.constScanLine(y), area.width(), mask.row(y));
    return mask;
}

std::uint8_t AlphaMask::at(int x, int y) const
{
    if (!rect.contains(x, y))
        return 0;
    return row(y - rect.top())[x - rect.left()];
}

void AlphaMask::invert()
{
    for (std::uint8_t &v : data)
        v = std::uint8_t(255 - v);
}

void AlphaMask::blur(int radius)
{
    if (radius < 1 || rect.isEmpty())
        return;
    // Sized for the longer side, as it holds one whole row or column at a time.
    std::vector<std::uint8_t> scratch(std::size_t(std::max(rect.width(), rect.height())));
    for (int pass = 0; pass < 3; ++pass) {
        boxRows(radius, scratch);
        boxColumns(radius, scratch);
    }
}

namespace {

// One running-sum box pass over n samples spaced stride apart; the edges repeat the
// outermost sample, so a mask that touches the page edge does not fade there.
void boxLine(std::uint8_t *line, int n, std::ptrdiff_t stride, int radius,
             std::vector<std::uint8_t> &copy)
{
    // The line is overwritten as the window moves, while the sum still needs the original samples.
    for (int i = 0; i < n; ++i)
        copy[std::size_t(i)] = line[i * stride];
    const int window = 2 * radius + 1;
    auto sample = [&](int i) { return int(copy[std::size_t(std::clamp(i, 0, n - 1))]); };
    int sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += sample(i);
    for (int i = 0; i < n; ++i) {
        // Adding half the window rounds to nearest. With radius 1, the samples 0, 0, 255 become 0,
        // 85, 170, the last from 0 + 255 + 255.
        line[i * stride] = std::uint8_t((sum + window / 2) / window);
        sum += sample(i + radius + 1) - sample(i - radius);
    }
}

} // namespace

void AlphaMask::boxRows(int radius, std::vector<std::uint8_t> &scratch)
{
    for (int y = 0; y < rect.height(); ++y)
        boxLine(row(y), rect.width(), 1, radius, scratch);
}

void AlphaMask::boxColumns(int radius, std::vector<std::uint8_t> &scratch)
{
    // A column starts at x in the first row and steps one row width at a time.
    for (int x = 0; x < rect.width(); ++x)
        boxLine(data.data() + x, rect.height(), rect.width(), radius, scratch);
}
