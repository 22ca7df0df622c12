#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QFileInfo;

// The interface languages the program knows: the codes a translation file may carry in its
// name, the name each language is shown under and the file that is loaded when that name
// is chosen. The names are translated in the main window's context, so a translation may
// rename them.
class TbLanguageTable
{
public:
    struct Language
    {
        QStringList codes;
        const char *name;
        QString file;
    };

    static const QList<Language> &languages();
    // The code a folder entry names when it is a translation file: the text between the
    // first underscore and the first dot of a file whose complete suffix is exactly "qm".
    // Empty for anything else; whether the table knows the code is not checked here.
    static QString codeOfFile(const QFileInfo &entry);
    // Whether a translation path, as given or stored, names a file inside the folder
    // (after resolving "..", links and the working directory).
    static bool isInsideFolder(const QString &path, const QString &folder);

    // The toolkit's own translation (its file, print, colour and message dialogs and their
    // buttons) that goes with one of our translation files: qtbase_<code>.qm from `folder`
    // (the toolkit's translations unless given), its code spelled as the toolkit spells it.
    // Empty when the toolkit has none for the language.
    static QString qtTranslation(const QString &languageFile, const QString &folder = QString());
    // The toolkit's codes for one of ours, in the order they are tried.
    static QStringList qtCodes(const QString &code);
};
