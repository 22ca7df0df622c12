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

    // Only a regular file of at most maxBytes is read (a pipe or a device named like one
    // of our files is never opened for a blocking read), and only text of at most maxNodes
    // nodes (elements, attributes, texts, comments...) reaches the DOM, whose memory grows
    // with their number.
    static bool read(const QString &path, qint64 maxBytes, int maxNodes, QDomDocument &out);
    static bool parse(const QByteArray &bytes, int maxNodes, QDomDocument &out);
    static bool write(const QString &path, const QDomDocument &doc);
    static bool writeBytes(const QString &path, const QByteArray &bytes);
};
