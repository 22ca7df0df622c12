#pragma once

#include <QLoggingCategory>

// The program's diagnostic lines (the geometry of panes and scenes, the captions' font
// sizes as they are scaled, the printer's page). They are off unless the user turns them on,
// for instance with QT_LOGGING_RULES="tamble.diagnostics.debug=true": a normal run prints
// nothing.
Q_DECLARE_LOGGING_CATEGORY(tbDiagnostics)
