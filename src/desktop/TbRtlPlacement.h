#pragma once

#include <QHash>
#include <QObject>
#include <QRect>
#include <QSet>

class QWidget;

// Mirrors the children of a pane that places them by hand while the interface runs right to
// left. The panes place their children at fixed offsets from the left edge, which Qt's
// layout direction does not touch; this turns each such placement into the same offset from
// the right edge whenever the pane's width, a child's placement or the direction changes,
// and back again for a left-to-right language. The pane's own code keeps working in
// left-to-right coordinates.
class TbRtlPlacement : public QObject
{
    Q_OBJECT

public:
    // Watches the container's children except those listed (pairs such as the window's two
    // edge bars, whose sides must stay what they are) and those a layout manages.
    static TbRtlPlacement *install(QWidget *container, const QList<QWidget *> &kept = {});

    // The rectangle a child placed at `logical` gets in a container of this width.
    static QRect mirrored(const QRect &logical, int containerWidth);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TbRtlPlacement(QWidget *container, const QList<QWidget *> &kept);

    struct Placement
    {
        QRect logical; // where the pane's code put the child
        QRect applied; // where it stands now
        QWidget *widget = nullptr;
    };

    void track(QWidget *child);
    void forget(QObject *child);
    void place(QWidget *child);
    void placeAll();

    QWidget *container;
    QSet<QObject *> kept;
    // Keyed by the object, so that a child being destroyed (no longer a widget) is found
    // without a cast.
    QHash<QObject *, Placement> placements;
};
