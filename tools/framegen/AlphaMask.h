#pragma once

#include <QRect>

#include <cstdint>
#include <vector>

class QPainterPath;

// An 8-bit coverage mask over a rectangle of the page, in device pixels. Soft shadows,
// glows and window rims are built from blurred masks; keeping a mask to the rectangle it
// needs keeps full-page work for the few masks that really cover the page.
class AlphaMask
{
public:
    AlphaMask() = default;
    explicit AlphaMask(const QRect &area);

    // Coverage of path (device coordinates), anti-aliased, within area.
    static AlphaMask fromPath(const QPainterPath &path, const QRect &area);

    const QRect &area() const { return rect; }
    std::uint8_t at(int x, int y) const; // page coordinates; 0 outside the area
    std::uint8_t *row(int y) { return data.data() + std::size_t(y) * std::size_t(rect.width()); }
    const std::uint8_t *row(int y) const
    {
        return data.data() + std::size_t(y) * std::size_t(rect.width());
    }

    // Three box passes each way approximate a Gaussian of about radius / 1.7 sigma.
    void blur(int radius);
    void invert();

private:
    void boxRows(int radius, std::vector<std::uint8_t> &scratch);
    void boxColumns(int radius, std::vector<std::uint8_t> &scratch);

    QRect rect;
    std::vector<std::uint8_t> data;
};
