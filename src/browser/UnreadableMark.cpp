/*
 * Draws the mark straight into the caller's image in layers, each over the last: the picture
 * frame, the hill and sun inside it, the red stroke, then the caption below. Positions and sizes
 * come from the face's width and height, so the same code serves any cell size, with lower limits
 * on line widths and text size.
 */
#include "UnreadableMark.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {
const QColor Ink(128, 128, 128);
const QColor Cross(200, 70, 60);
} // namespace

void UnreadableMark::paint(QImage &face)
{
    const int w = face.width();
    const int h = face.height();
    // A null image has width 0 and leaves here too, before a painter is opened on it.
    if (w < 8 || h < 8)
        return;
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);

    // A small picture: frame, hill and sun, sized to the cell.
    const double side = qMin(w, h) * 0.42;
    // On a 100 x 100 face, side is 42 and the frame runs from (29, 26.25) to (71, 57.75), centred
    // slightly above the middle to leave room for the words.
    const QRectF picture(w / 2.0 - side / 2, h * 0.42 - side * 0.75 / 2, side, side * 0.75);
    QPen pen(Ink, qMax(1.5, side / 24));
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(QColor(240, 240, 240));
    p.drawRoundedRect(picture, side / 16, side / 16);
    QPainterPath hill;
    hill.moveTo(picture.left(), picture.bottom() - picture.height() * 0.15);
    hill.lineTo(picture.left() + picture.width() * 0.38, picture.top() + picture.height() * 0.45);
    hill.lineTo(picture.left() + picture.width() * 0.62, picture.bottom() - picture.height() * 0.3);
    hill.lineTo(picture.left() + picture.width() * 0.75, picture.top() + picture.height() * 0.6);
    hill.lineTo(picture.right(), picture.bottom() - picture.height() * 0.15);
    p.setBrush(Qt::NoBrush);
    p.drawPath(hill);
    const double sun = picture.width() * 0.12;
    p.drawEllipse(
        QPointF(picture.right() - picture.width() * 0.22, picture.top() + picture.height() * 0.28),
        sun / 2, sun / 2);

    // Crossed out.
    p.setPen(QPen(Cross, qMax(2.0, side / 14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(picture.topLeft() + QPointF(-side * 0.06, -side * 0.06),
               picture.bottomRight() + QPointF(side * 0.06, side * 0.06));

    QFont font;
    font.setPixelSize(qMax(9, int(h * 0.1)));
    p.setFont(font);
    p.setPen(Ink);
    const QRectF words(0, picture.bottom() + h * 0.06, w, h - picture.bottom() - h * 0.06);
    // The translation is looked up under the context "PictureViewItm", not this class's name;
    // another context would miss the entry stored there.
    p.drawText(words, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QCoreApplication::translate("PictureViewItm", "Cannot read"));
}
