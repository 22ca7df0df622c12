// The main window's interface languages: the translation files in "lang" become checkable
// actions, which the design control pane shows as its language menu.

#include "Tamble.h"

#include "TbBottomCtrlPane.h"
#include "TbCommands.h"
#include "TbLanguageTable.h"
#include "TBLeftCtrlPane.h"
#include "TbPaths.h"
#include "TopInfoLabel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTranslator>

namespace {

const QString LanguageFolder = QStringLiteral("./lang/");

// The one translation installed in the application; its parent is the main window.
QPointer<QTranslator> &installedTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

// The toolkit's own translation beside ours, for its dialogs and their buttons.
QPointer<QTranslator> &installedQtTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

void uninstall(QPointer<QTranslator> &translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

} // namespace

QList<QAction *> Tamble::languageActions() const
{
    return langActions;
}

void Tamble::OnLangchg()
{
    int index = -1;
    for (int i = 0; i < langActions.size(); ++i) {
        if (langActions.at(i)->isChecked()) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    // The name is taken in the language shown until now; that is the name stored.
    QString name;
    languageName(langCodes.at(index), name);
    QString path;
    applyLanguage(name, path);
    appCfg.setLastLanguage(name, path);
    // Kept at once: a run that does not end by closing the window keeps the choice too.
    appCfg.save(TbPaths::appConfigFile());
}

bool Tamble::languageName(const QString &code, QString &name)
{
    for (const TbLanguageTable::Language &language : TbLanguageTable::languages()) {
        if (language.codes.contains(code)) {
            name = tr(language.name);
            return true;
        }
    }
    return false;
}

bool Tamble::languageFile(const QString &name, QString &file)
{
    for (const TbLanguageTable::Language &language : TbLanguageTable::languages()) {
        if (tr(language.name) == name) {
            file = language.file;
            break;
        }
    }
    return true;
}

void Tamble::buildLanguageMenu()
{
    const QFileInfoList entries = QDir(LanguageFolder).entryInfoList();
    if (entries.isEmpty())
        return;
    delete langGroup;
    langGroup = new QActionGroup(this);
    langCodes.clear();
    langActions.clear();
    for (const QFileInfo &entry : entries) {
        const QString code = TbLanguageTable::codeOfFile(entry);
        QString name;
        if (code.isEmpty() || !languageName(code, name))
            continue;
        auto *action = new QAction(name, this);
        action->setStatusTip(name);
        action->setCheckable(true);
        langActions.append(action);
        langCodes.append(code);
        langGroup->addAction(action);
        if (name == tr("English"))
            action->setChecked(true);
        connect(action, &QAction::triggered, this, &Tamble::OnLangchg);
    }
}

void Tamble::applyLanguage(const QString &name, QString &path)
{
    // A stored path comes from a file the user can edit: a path that leads out of the
    // program's translations is not loaded, and the name decides instead.
    if (!path.isEmpty() && !TbLanguageTable::isInsideFolder(path, LanguageFolder))
        path.clear();
    if (path.isEmpty()) {
        QString file;
        languageFile(name, file);
        path = LanguageFolder + file;
    }

    QPointer<QTranslator> &translator = installedTranslator();
    QPointer<QTranslator> &qtTranslator = installedQtTranslator();
    uninstall(translator);
    uninstall(qtTranslator);
    // The toolkit's first, so that ours, searched first, has the last word where both speak.
    const QString qtFile = TbLanguageTable::qtTranslation(QFileInfo(path).fileName());
    if (!qtFile.isEmpty()) {
        qtTranslator = new QTranslator(this);
        if (qtTranslator->load(qtFile))
            QCoreApplication::installTranslator(qtTranslator);
        else
            delete qtTranslator;
    }
    translator = new QTranslator(this);
    // A file that does not load leaves the source texts, English.
    (void)translator->load(path);
    QCoreApplication::installTranslator(translator);

    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);

    retranslateLanguageActions();
    leftPane->retranslate();
    bottomPane->retranslate();
    titleBar->retranslate();
    if (commands)
        commands->retranslate();
    showTitle();
}

void Tamble::checkLanguageAction(const QString &name)
{
    for (int i = 0; i < langActions.size() && i < langCodes.size(); ++i) {
        QString shown;
        if (languageName(langCodes.at(i), shown) && shown == name) {
            langActions.at(i)->setChecked(true);
            return;
        }
    }
}

void Tamble::retranslateLanguageActions()
{
    for (int i = 0; i < langActions.size() && i < langCodes.size(); ++i) {
        QString name;
        if (!languageName(langCodes.at(i), name))
            continue;
        langActions.at(i)->setText(name);
        langActions.at(i)->setStatusTip(name);
    }
}
