#pragma once

#include <QString>

// Folder of the interface images, relative to the program folder (the working directory).
inline const QString ResourceImageDir = QStringLiteral("Resources/images/");

// Prefix of the images compiled into the program. Users append "/" and a name; the
// resulting double slash is accepted by the resource lookup.
inline const QString BuiltinImageDir = QStringLiteral(":/Tamble/Resources/images/buildinui/");
