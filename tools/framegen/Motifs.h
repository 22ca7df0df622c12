#pragma once

#include <QColor>
#include <QGradient>
#include <QList>
#include <QPainterPath>

class FrameCanvas;
class QPainter;

// Decorations shared by the themes, drawn in design units.
namespace Motifs {

// Shiny balloon body shading: light from the upper left.
QBrush glossy(const QRectF &box, const QColor &base);
QLinearGradient gold(QPointF from, QPointF to);
// The point where a balloon of this style is tied.
QPointF knotPoint(const QString &style, const QPainterPath &body);
void balloonString(QPainter &p, QPointF knot, double length, double sway, const QColor &colour,
                   double width);
void knot(QPainter &p, QPointF at, double size, const QColor &colour);
void balloon(QPainter &p, FrameCanvas &canvas, const QString &style, QPointF centre, double size,
             const QColor &colour, double stringLength, double sway);
// A soft white reflection in the upper left of a shape, as on a balloon's skin.
void highlight(QPainter &p, const QPainterPath &shape, double strength);
void confettiPiece(QPainter &p, FrameCanvas &canvas, QPointF at, double size, const QColor &colour);
void bunting(QPainter &p, QPointF from, QPointF to, double sag, int flags, double flagSize,
             const QList<QColor> &colours, const QColor &cord);
void cloud(QPainter &p, QPointF centre, double width, const QColor &colour);
void ribbon(QPainter &p, FrameCanvas &canvas, QPointF centre, double width, double height,
            const QColor &face, const QColor &shade);
void flower(QPainter &p, QPointF centre, double radius, int petals, double rotate,
            const QColor &petal, const QColor &heart);
// A path scaled about its own centre so that it grows by margin on each side of its width.
QPainterPath grown(const QPainterPath &path, double margin);

} // namespace Motifs
