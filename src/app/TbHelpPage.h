#pragma once

#include <QDialog>
#include <QList>

class QAction;
class QTextBrowser;

// The short page of how to work with the program (F1), in the interface language: the
// three steps of a design, the photo and its captions, saving, printing and exporting, and
// the keys of the commands as this desktop binds them.
class TbHelpPage : public QDialog
{
    Q_OBJECT

public:
    // `commands` are listed with their keys.
    TbHelpPage(const QList<QAction *> &commands, QWidget *parent);

    // The page's text in HTML, from the language now installed.
    static QString html(const QList<QAction *> &commands);

    QTextBrowser *browser = nullptr;
};
