#pragma once

#include <QCoreApplication>
#include <QMessageBox>

class QSize;
class QString;
class QWidget;

// What the main window tells and asks its user about a design: failures that leave the
// design as it was, refused photos and the question before a changed design goes.
class TbMessages
{
    Q_DECLARE_TR_FUNCTIONS(TbMessages)

public:
    // Save, Discard or Cancel for a design changed since it was last saved.
    static QMessageBox::StandardButton askToSave(QWidget *parent);
    // `outcome` says what became of the design (unchanged, or a new one instead).
    static void openFailed(QWidget *parent, const QString &path, const QString &why,
                           const QString &outcome);
    static void saveFailed(QWidget *parent, const QString &path, const QString &why);
    static void photoNotCopied(QWidget *parent, const QString &path, const QString &folder);
    // The status bar's note for a photo refused before anything changed.
    static QString photoUnreadable(const QString &path);
    static QString photoTooLarge(const QString &path, const QSize &pixels);
};
