#include "TbTextChange.h"

#include "TbCaptionDocument.h"

#include <algorithm>

namespace {

bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

} // namespace

TbTextChange::TbTextChange(const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    at = int(prefix);
    taken = before.mid(prefix, before.size() - prefix - suffix);
    put = after.mid(prefix, after.size() - prefix - suffix);
    if (taken.isEmpty() && put.isEmpty())
        what = Format;
    else if (taken.isEmpty())
        what = Insert;
    else if (put.isEmpty())
        what = Delete;
    else
        what = Replace;
}

QString TbTextChange::plainText(const QString &html)
{
    // Read the way the caption reads it: the text comes from project files, pictures it
    // names are not to be read, and markup beyond the caption's limits is not parsed.
    return TbCaptionDocument::captionWords(html);
}

bool TbTextChange::continuesWith(const TbTextChange &next) const
{
    switch (next.what) {
    case Insert:
        // Typing on where the last letters went in, within a word or the blanks after it;
        // a letter after a blank starts the next word.
        if ((what != Insert && what != Replace) || next.at != endAfter())
            return false;
        return !(isBlank(put.back()) && !isBlank(next.put.front()));
    case Delete:
        // Backspace (the run grows to the left) or Delete (the text closes in from the
        // right at the same place).
        return what == Delete && (next.endBefore() == at || next.at == at);
    case Format:
    case Replace:
        return false;
    }
    return false;
}
