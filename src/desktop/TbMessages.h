#pragma once

#include <QCoreApplication>
#include <QMessageBox>

class QDateTime;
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
    // A design left unsaved when the program last ended without closing (its recovery
    // copy was written at `written`, for the project file `projectPath`, empty for a new
    // design): true to restore it, false to discard it.
    static bool askToRestore(QWidget *parent, const QDateTime &written, const QString &projectPath);
    // `outcome` says what became of the design (unchanged, or a new one instead).
    static void openFailed(QWidget *parent, const QString &path, const QString &why,
                           const QString &outcome);
    static void saveFailed(QWidget *parent, const QString &path, const QString &why);
    static void photoNotCopied(QWidget *parent, const QString &path, const QString &folder);
    // The recovery copy beside `folder` cannot be written; told without waiting for an
    // answer, so that the work goes on.
    static void recoveryNotKept(QWidget *parent, const QString &folder);
    // The status bar's note for a photo refused before anything changed.
    static QString photoUnreadable(const QString &path);
    static QString photoTooLarge(const QString &path, const QSize &pixels);
};
