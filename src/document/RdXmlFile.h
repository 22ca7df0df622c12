#pragma once

#include <QtGlobal>

class QByteArray;
class QDomDocument;
class QString;

// Reading and writing of our XML files. Files come from outside (a project someone sent,
// a configuration left behind), so reading refuses what cannot be ours before the DOM
// sees it; writing never leaves a half-written file in place of a good one.
class RdXmlFile
{
public:
    // Deepest element nesting accepted; our files nest five levels.
    static constexpr int MaxDepth = 64;

    static bool read(const QString &path, qint64 maxBytes, QDomDocument &out);
    static bool parse(const QByteArray &bytes, QDomDocument &out);
    static bool write(const QString &path, const QDomDocument &doc);
    static bool writeBytes(const QString &path, const QByteArray &bytes);
};
