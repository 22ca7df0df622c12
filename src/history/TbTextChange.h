#pragma once

#include <QString>

// How one version of a caption's text became the next, seen in its plain text: the part
// that was taken out and the part that was put in at the same place. The history merges
// typing with it the way text editors do: a word (with the blanks after it) or a run of
// deletions is one step.
class TbTextChange
{
public:
    enum Kind {
        Format, // the letters stayed; only their look changed
        Insert,
        Delete,
        Replace,
    };

    TbTextChange() = default;
    TbTextChange(const QString &before, const QString &after);

    // The plain text of a caption's rich text (as the caption editor writes it).
    static QString plainText(const QString &html);

    Kind kind() const { return what; }
    int start() const { return at; }
    const QString &removed() const { return taken; }
    const QString &inserted() const { return put; }
    // Where the cursor stands after the change, and where it stood before it.
    int endAfter() const { return at + int(put.size()); }
    int endBefore() const { return at + int(taken.size()); }

    // Whether `next`, which followed this change, continues the same word or run of
    // deletions.
    bool continuesWith(const TbTextChange &next) const;

private:
    Kind what = Format;
    int at = 0;
    QString taken;
    QString put;
};
