#pragma once

#include <QString>

#include <memory>

class FrameCanvas;
class QPainter;

// The artwork of one family of designs. The renderer asks for the background, cuts the
// windows out of it, then asks for the foreground: what lies over the window edges
// (rings, ribbons, flowers, highlights on the photo).
class FrameTheme
{
public:
    virtual ~FrameTheme() = default;
    virtual void paintBackground(QPainter &p, FrameCanvas &canvas) = 0;
    virtual void paintForeground(QPainter &p, FrameCanvas &canvas) = 0;

    static std::unique_ptr<FrameTheme> create(const QString &name);
};
