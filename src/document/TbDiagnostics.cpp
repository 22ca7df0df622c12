/*
 * Sets the category's default threshold at warnings, which silences debug and info.
 */
#include "TbDiagnostics.h"

Q_LOGGING_CATEGORY(tbDiagnostics, "tamble.diagnostics", QtWarningMsg)
