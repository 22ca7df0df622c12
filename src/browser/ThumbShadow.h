#pragma once

#include <QGraphicsDropShadowEffect>
#include <QPixmap>

// The drop shadow under a thumbnail. It looks like the plain drop-shadow effect but keeps
// the blurred result until the thumbnail's face changes: the plain effect blurs every
// visible thumbnail again on every repaint, which makes scrolling a full grid slow.
class ThumbShadow : public QGraphicsDropShadowEffect
{
    Q_OBJECT

public:
    explicit ThumbShadow(QObject *parent = nullptr);

protected:
    void draw(QPainter *painter) override;
    void sourceChanged(ChangeFlags flags) override;

private:
    QPixmap compose(const QPixmap &source) const;

    qint64 sourceKey = 0;
    QPixmap shadowed;
};
