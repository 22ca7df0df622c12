#pragma once

#include "ProjectProps.h"
#include "RdAppCfg.h"
#include "TbDesignHost.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class FrameBar;
class QActionGroup;
class QStatusBar;
class RdPageItm;
class RdTambleDoc;
class RdTextItm;
class TBLeftCtrlPane;
class TbBottomCtrlPane;
class TbCentPane;
class TbCommands;
class TbDesignHistory;
class TbDesignRecovery;
class TbDesignState;
class TbFacePlacement;
class TbFaceSwitch;
class TopInfoLabel;

// The program's one window: frameless, with its own title bar and edges, panes placed by
// hand. It owns the design and the configuration, and every pane reaches every other pane
// through it. Its member functions are kept in one file per concern (see Tamble.cpp).
class Tamble : public QMainWindow, public TbDesignHost
{
    Q_OBJECT

public:
    explicit Tamble(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~Tamble() override;

    void newProject();
    // False when the file is no project; the design and the project folder then stay,
    // and `why` (when given) says in a sentence for the user what was wrong.
    bool openProject(const QString &path, QString *why = nullptr);
    // Writes the design to projectPath; false leaves the file there as it was, and `why`
    // (when given) says in a sentence for the user what failed.
    bool saveProject(QString *why = nullptr);

    // Start-up: opens the command line's project file, or starts a new design when there
    // is none. A file that cannot be opened starts a new design, and the user is told why.
    void startWith(const QString &project);
    // Opens a project file as the Open command does; tells the user when it fails.
    bool openDesignFile(const QString &path);
    // Before a changed design is closed or replaced: asks whether to save it. True when it
    // may go (it was unchanged, has been saved, or the user discarded it).
    bool maySetDesignAside();
    // Changed since it was started, opened or saved.
    bool isDesignChanged() const;
    // A design left unsaved by a run that did not end normally, restored from its recovery
    // copy; false when the copy could not be read.
    bool restoreLeftDesign(const QString &projectFile);

    // The project files opened or saved last that are still there, the latest first.
    QStringList recentProjects();
    // Opens one of them as Open would, asking first about a changed design.
    void openRecentProject(const QString &path);

    // TbDesignHost
    RdTambleDoc *document() const override;
    TbCentPane *centralPane() const override;
    QList<QAction *> languageActions() const override;
    void chooseFrameSize(int size) override;
    void chooseFrameStyle(int index) override;
    void rotatePhoto(int degrees) override;
    void scalePhoto(double scale) override;
    void choosePhotoFolder() override;
    void useTemplate(const QString &path) override;
    void usePhoto(const QString &path) override;
    void onSelectionChanged(TBPhotoEditViewItem *frame, TextViewItem *text) override;
    void storeTextGeometry(const QRectF &rect) override;
    void storeTextGeometryAndAngle(const QRectF &rect, double angle) override;
    void setTextShadow(bool on) override;
    void setTextHAlign(int code) override;
    void setTextVAlign(int code) override;
    void setTextHtml(const QString &html) override;
    void focusTextEditor() override;
    void photoZoomChanged(double scale, double pixelsPerInch) override;
    void fileDropped(const QString &path) override;

    // Interface languages: the translation files in "lang" become checkable actions, which
    // the design control pane shows as its language menu.
    bool languageName(const QString &code, QString &name);
    bool languageFile(const QString &name, QString &file);
    void buildLanguageMenu();
    // Installs the translation at `path`, or the one for `name` when `path` is empty; only
    // files inside the program's "lang" folder are loaded. `path` gets the file used.
    void applyLanguage(const QString &name, QString &path);
    void checkLanguageAction(const QString &name);
    void retranslateLanguageActions();
    void returnToDesign() override;
    void designEdited() override;
    void photoWheelBurst(bool started) override;
    void editGesture(bool started) override;
    void undoDesign() override;
    void redoDesign() override;

    // The template folder of a balloon size and style; empty for a style outside 0..2.
    static QString templateFolder(int frameSize, int frameStyleIndex);

    struct Form
    {
        QWidget *centralWidget = nullptr;
        QStatusBar *statusBar = nullptr;
    };

    Form ui;
    QRect normalGeometry;
    QAction *deleteAction = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    // New, Open, Save, Save As, Print, Export, Help, Quit and the recent projects.
    TbCommands *commands = nullptr;
    TopInfoLabel *titleBar = nullptr;
    TBLeftCtrlPane *leftPane = nullptr;
    TbBottomCtrlPane *bottomPane = nullptr;
    TbCentPane *centPane = nullptr;
    FrameBar *leftEdge = nullptr;
    FrameBar *rightEdge = nullptr;
    int frameSize = 0;
    // No style button has been clicked yet; ball is what a first size choice shows.
    int frameStyleIndex = 0;
    QList<QAction *> langActions;
    QStringList langCodes;
    QActionGroup *langGroup = nullptr;
    RdAppCfg appCfg;
    RdTambleDoc *doc = nullptr;
    QString projectPath;
    // Every change of the design, for undo and redo, and whether it is saved.
    TbDesignHistory *history = nullptr;
    // The copy of a changed design that survives a crash.
    TbDesignRecovery *recovery = nullptr;
    // A new photo moved to its faces, and the switch of it (TambleFaces.cpp).
    TbFacePlacement *facePlacement = nullptr;
    TbFaceSwitch *faceSwitch = nullptr;

public slots:
    void OnClose();
    void OnMaxmize();
    void OnMinimize();
    void OnRestore();
    void OnPrint();
    void OnOpen();
    void OnSave();
    void OnLangchg();
    void OnDelete();
    void OnExportPdf();
    void OnExportPng();
    void OnNew();
    void OnSaveAs();
    void OnHelp();
    void clearRecentProjects();
    // A later start of the program handed over its project file (empty: only show us).
    void openHandedOver(const QString &path);
    // The program was asked to end from outside (SIGTERM, SIGINT): nothing is asked, a
    // changed design stays as its recovery copy, and the program ends.
    void endOnRequest();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A project file dropped anywhere on the window opens as Open would.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setupUi();
    void setUpFacePlacement();
    void retranslateUi();
    void showProject();
    void showPhotoScale();
    // A note in the status bar, for a while.
    void showNote(const QString &note);
    RdPageItm *firstPage() const;
    QString exportBaseName() const;
    // Save: to projectPath, or where the user says when there is none yet.
    bool saveDesign();
    // Asks where to save and saves there; the design then belongs to that file.
    bool saveDesignAs();
    // Saves to `path`; on success the design belongs to it, otherwise to the file it had.
    bool saveDesignTo(const QString &path);
    // The file chosen in the save dialog, empty when the user cancelled.
    QString askSaveTarget();
    // The design's name and whether it changed, in the window's title and title bar.
    void showTitle();
    // A project file opened or saved: first in the recent projects and in the desktop's
    // recently used files.
    void rememberProject(const QString &path);
    void tellPhotoRefused(int outcome, const QString &path, const QSize &pixels);

    // Takes the change from `before` into the history, when there was one.
    void noteEdit(const TbDesignState &before);
    QSizeF shownPaperSize() const;
    // Undo and redo: puts a state of the design back and shows it, with `caption` (when
    // there is one) selected and the editor's cursor at `cursor`.
    void restoreDesign(const TbDesignState &state, int caption, int cursor);
    int selectedCaption() const;
    void selectCaption(int index, int cursor);
    // Takes a caption with no words off the paper, as one step with its adding.
    void dropEmptyCaption(RdTextItm *caption);
    void showPhotoZoom();
    void showHistory();

    // Sizes and styles clicked while thumbnails are shown are taken back when the user
    // returns to the design without picking anything.
    void startBrowsing();
    void leaveBrowsing();

    struct BrowseStart
    {
        ProjectProps props;
        int frameSize = 0;
        int frameStyleIndex = 0;
        // Where the history stood.
        int step = 0;
    };
    std::unique_ptr<BrowseStart> browseStart;
    // The last project file opened or saved; the project dialogs start in its folder.
    QString lastProjectFile;
    // A handed-over file waiting for an open dialog to close.
    QString pendingHandOver;
    // The caption the editor showed last: left empty, it goes when it loses the selection.
    QPointer<RdTextItm> editedCaption;
    // Undo or redo is putting a state back: what it selects is not the user's doing.
    bool restoring = false;
};
