#include "TbLanguageTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>

namespace {

// Qt lays the whole interface out right to left when the installed translation turns this
// string into "RTL"; it is listed here so that every translation file carries it.
struct SourceWithComment
{
    const char *source;
    const char *comment;
};
[[maybe_unused]] const SourceWithComment LayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

QList<TbLanguageTable::Language> makeTable()
{
    using L = TbLanguageTable::Language;
    const auto file = [](const char *code) {
        return QStringLiteral("tambler_") + QLatin1String(code) + QStringLiteral(".qm");
    };
    // Both traditional Chinese codes share one name, so choosing it loads one file.
    return {
        L{{QStringLiteral("zh-cn")}, QT_TRANSLATE_NOOP("Tamble", "Simple Chinese"), file("zh-cn")},
        L{{QStringLiteral("zh-tw")},
          QT_TRANSLATE_NOOP("Tamble", "Traditional Chinese"),
          file("zh-tw")},
        L{{QStringLiteral("zh-hk")},
          QT_TRANSLATE_NOOP("Tamble", "Traditional Chinese"),
          file("zh-tw")},
        L{{QStringLiteral("en")}, QT_TRANSLATE_NOOP("Tamble", "English"), file("en")},
        L{{QStringLiteral("fi"), QStringLiteral("fi-fi")},
          QT_TRANSLATE_NOOP("Tamble", "Finnish"),
          file("fi")},
        L{{QStringLiteral("da"), QStringLiteral("da-dk")},
          QT_TRANSLATE_NOOP("Tamble", "Danish"),
          file("da")},
        L{{QStringLiteral("ko"), QStringLiteral("ko-kr")},
          QT_TRANSLATE_NOOP("Tamble", "Korean"),
          file("ko")},
        L{{QStringLiteral("ja"), QStringLiteral("ja-jp")},
          QT_TRANSLATE_NOOP("Tamble", "Japanese"),
          file("ja")},
        L{{QStringLiteral("nl"), QStringLiteral("nl-nl")},
          QT_TRANSLATE_NOOP("Tamble", "Dutch"),
          file("nl")},
        L{{QStringLiteral("pt")}, QT_TRANSLATE_NOOP("Tamble", "Portuguese"), file("pt")},
        L{{QStringLiteral("fr")}, QT_TRANSLATE_NOOP("Tamble", "French"), file("fr")},
        L{{QStringLiteral("es")}, QT_TRANSLATE_NOOP("Tamble", "Spanish"), file("es")},
        L{{QStringLiteral("de")}, QT_TRANSLATE_NOOP("Tamble", "German"), file("de")},
        L{{QStringLiteral("ru")}, QT_TRANSLATE_NOOP("Tamble", "Russian"), file("ru")},
        L{{QStringLiteral("it")}, QT_TRANSLATE_NOOP("Tamble", "Italian"), file("it")},
        L{{QStringLiteral("no")}, QT_TRANSLATE_NOOP("Tamble", "Norwegian"), file("no")},
        L{{QStringLiteral("hu")}, QT_TRANSLATE_NOOP("Tamble", "Hungarian"), file("hu")},
        L{{QStringLiteral("tr")}, QT_TRANSLATE_NOOP("Tamble", "Turkish"), file("tr")},
        L{{QStringLiteral("cs")}, QT_TRANSLATE_NOOP("Tamble", "Czech"), file("cs")},
        L{{QStringLiteral("sl")}, QT_TRANSLATE_NOOP("Tamble", "Slovenian"), file("sl")},
        L{{QStringLiteral("ar")}, QT_TRANSLATE_NOOP("Tamble", "Arabic"), file("ar")},
        L{{QStringLiteral("hi")}, QT_TRANSLATE_NOOP("Tamble", "Hindi"), file("hi")},
        L{{QStringLiteral("iw")}, QT_TRANSLATE_NOOP("Tamble", "Hebrew"), file("iw")},
        L{{QStringLiteral("vi")}, QT_TRANSLATE_NOOP("Tamble", "Vietnamese"), file("vi")},
    };
}

} // namespace

const QList<TbLanguageTable::Language> &TbLanguageTable::languages()
{
    static const QList<Language> table = makeTable();
    return table;
}

QString TbLanguageTable::codeOfFile(const QFileInfo &entry)
{
    if (entry.isDir() || entry.completeSuffix() != QLatin1String("qm"))
        return {};
    const QString base = entry.baseName();
    const qsizetype underscore = base.indexOf(QLatin1Char('_'));
    if (underscore < 0)
        return {};
    return base.mid(underscore + 1);
}

bool TbLanguageTable::isInsideFolder(const QString &path, const QString &folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty() || path.isEmpty())
        return false;
    const QFileInfo file(path);
    if (file.fileName().isEmpty())
        return false;
    // A file that exists is judged by where its links lead; one that does not (Qt then
    // tries shorter names beside it) by the folder it would be in.
    const QString resolved = file.exists() ? QFileInfo(file.canonicalFilePath()).absolutePath()
                                           : QFileInfo(file.absolutePath()).canonicalFilePath();
    return resolved == root;
}

QStringList TbLanguageTable::qtCodes(const QString &code)
{
    // Our codes are those of the file names the program has always had; the toolkit spells
    // regions with an underscore and in capitals, and has Hebrew under its modern code.
    // Portuguese is offered as Brazil writes it, the only one the toolkit has; Norwegian
    // only as Bokmål, which the toolkit may not have.
    static const QHash<QString, QStringList> spelled = {
        {QStringLiteral("zh-cn"), {QStringLiteral("zh_CN")}},
        {QStringLiteral("zh-tw"), {QStringLiteral("zh_TW")}},
        {QStringLiteral("zh-hk"), {QStringLiteral("zh_HK"), QStringLiteral("zh_TW")}},
        {QStringLiteral("iw"), {QStringLiteral("he")}},
        {QStringLiteral("no"), {QStringLiteral("nb"), QStringLiteral("no")}},
        {QStringLiteral("pt"),
         {QStringLiteral("pt"), QStringLiteral("pt_PT"), QStringLiteral("pt_BR")}},
    };
    if (const auto known = spelled.constFind(code); known != spelled.constEnd())
        return *known;
    // "fi-fi": the language alone.
    return {code.section(QLatin1Char('-'), 0, 0)};
}

QString TbLanguageTable::qtTranslation(const QString &languageFile, const QString &folder)
{
    const QString code = codeOfFile(QFileInfo(languageFile));
    if (code.isEmpty())
        return {};
    const QDir translations(folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                             : folder);
    for (const QString &qtCode : qtCodes(code)) {
        const QString file =
            translations.filePath(QStringLiteral("qtbase_") + qtCode + QStringLiteral(".qm"));
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}
