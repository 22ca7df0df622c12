#pragma once

#include "RdAppCfg.h"
#include "TbDesignHost.h"

#include <QMainWindow>

class FrameBar;
class QActionGroup;
class QStatusBar;
class RdTambleDoc;
class TBLeftCtrlPane;
class TbBottomCtrlPane;
class TbCentPane;
class TopInfoLabel;

// The program's one window: frameless, with its own title bar and edges, panes placed by
// hand. It owns the design and the configuration, and every pane reaches every other pane
// through it.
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
    // (when given) says in a sentence for the user what went wrong.
    bool saveProject(QString *why = nullptr);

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

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void showProject();
    void showPhotoScale();
};
