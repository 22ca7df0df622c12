#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The kinds of picture file the program takes as photos: the one table that the folder
// listing, file dialogs, dropped files and the refusal of a file that is no picture all go
// by. A kind is known by its suffixes (in any letter case) and, where the file itself is at
// hand, by its first bytes, which win over the name.
class TbPhotoKinds
{
public:
    enum Kind {
        None,
        Jpeg,
        Png,
        Gif,
        Bmp,
        WebP,
        Tiff,
        Heif,
        Avif,
    };
    // Who decodes a kind: Qt's image plugins, or libheif for the HEIF family.
    enum Reader {
        QtPlugin,
        LibHeif,
    };

    struct Entry
    {
        Kind kind;
        Reader reader;
        // Lower case, without the dot; the first one names the kind.
        QStringList suffixes;
    };

    static const QVector<Entry> &table();
    static Reader readerOf(Kind kind);

    // By the name alone: the kind whose suffix the name ends in, whatever its case.
    static Kind ofName(const QString &fileName);
    static bool hasPhotoName(const QString &fileName) { return ofName(fileName) != None; }
    // By the first bytes of a file (32 are enough for every kind); None when no kind
    // starts that way.
    static Kind ofContent(const QByteArray &head);
    // By the file's first bytes; None when it cannot be read or is no known kind.
    static Kind ofFile(const QString &path);

    // "*.jpg", "*.jpeg", ... for QDir, which matches them in any case.
    static QStringList nameFilters();
    // The patterns of a file dialog's filter of every photo kind, "*.jpg *.JPG ...", the
    // upper-case suffixes spelled out for dialogs that match case; the dialog names them.
    static QString dialogPatterns();
};
