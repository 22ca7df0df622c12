// The main window's part in placing a new photo by its faces: the switch in the status bar,
// kept in the configuration, and the notes of a look for faces that failed.

#include "Tamble.h"

#include "TbFacePlacement.h"
#include "TbFaceSwitch.h"

#include <QStatusBar>

void Tamble::setUpFacePlacement()
{
    facePlacement = new TbFacePlacement(doc, history, centPane, this);
    facePlacement->setOn(appCfg.placeByFaces);
    connect(facePlacement, &TbFacePlacement::note, this, &Tamble::showNote);

    faceSwitch = new TbFaceSwitch(appCfg.placeByFaces, ui.statusBar);
    ui.statusBar->addPermanentWidget(faceSwitch);
    connect(faceSwitch, &TbFaceSwitch::switched, this, [this](bool on) {
        appCfg.placeByFaces = on;
        facePlacement->setOn(on);
    });
}
