#pragma once

#include "TbDesignState.h"

#include <QObject>

class RdTambleDoc;
class TbCentPane;
class TbDesignHistory;

// A new photo moved to where its faces lie inside the frame's largest window. The photo
// appears at once where it always has (covering the windows, centred on them); its faces
// are looked for on a pool thread, and when some are found the photo moves there once,
// within the step of the design's history that brought it, so that one undo takes the
// photo away again.
//
// An answer comes late by nature, and it moves the photo only into the design it was asked
// for: the same photo, as its first placement left it, with nothing done since. Another
// photo placed meanwhile, a design opened or started anew, a drag, zoom or turn begun or
// done, a new template, a caption, an undo or a save: the answer is dropped and the photo
// stays where it is.
class TbFacePlacement : public QObject
{
    Q_OBJECT

public:
    TbFacePlacement(RdTambleDoc *doc, TbDesignHistory *history, TbCentPane *pane,
                    QObject *parent = nullptr);
    // Waits for a search still under way: the finder must not outlive the program.
    ~TbFacePlacement() override;

    // Off until switched on.
    bool isOn() const { return on; }
    void setOn(bool on);

    // A photo is likely to come soon (the user opened a photo folder): the finder's model
    // is unpacked in the background, once, so that the first photo does not wait for it.
    void prepare();
    // After a photo has been placed the ordinary way and its step noted.
    void photoPlaced();
    // Looks still under way (the latest, or ones already too late).
    int searching() const { return running; }

signals:
    // A look for faces came to its end; `moved` when the photo went to its faces.
    void settled(bool moved);
    // Something to tell the user in the status bar.
    void note(const QString &text);

private:
    struct Asked
    {
        quint64 serial = 0;
        // The step that brought the photo, and the design as it left it.
        quint64 step = 0;
        TbDesignState design;
    };

    bool stillAsIs(const Asked &asked) const;
    void answered(const Asked &asked, const QList<QRectF> &faces, const QString &error);

    RdTambleDoc *doc = nullptr;
    TbDesignHistory *history = nullptr;
    TbCentPane *pane = nullptr;
    bool on = false;
    bool prepared = false;
    quint64 serial = 0;
    int running = 0;
};
