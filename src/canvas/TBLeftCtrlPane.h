#pragma once

#include <QLabel>

struct ProjectProps;
class QButtonGroup;
class QFrame;
class QPushButton;
class QSlider;
class TbDesignHost;
class TbPrintResolutionLabel;

// The pane on the left through which the user drives a design in three steps: balloon
// size, template style, photo folder; then zoom, rotation and captions.
class TBLeftCtrlPane : public QLabel
{
    Q_OBJECT

public:
    TBLeftCtrlPane(TbDesignHost *mainWindow, QWidget *parent);

    void setChoice(const ProjectProps &props);
    void retranslate();
    // Slider position 0..500 to photo scale 0.004..2.004; 249 is 1.0.
    static double sliderToScale(int value);
    // The slider position nearest to a photo scale, within the slider's range.
    static int scaleToSlider(double scale);
    // Puts the slider where the design's photo scale is, without sending a scale back:
    // the next nudge then starts from what the user sees.
    void showPhotoScale(double scale);
    // Shows the placed photo's print resolution beside the slider (0: no photo).
    void showPrintResolution(double pixelsPerInch);
    // Which changes the undo and redo buttons would take back or make again (the texts
    // name them; empty when there is none).
    void showHistory(bool canUndo, const QString &undoText, bool canRedo, const QString &redoText);

    // Form widgets.
    QPushButton *btnLang;
    QLabel *label;
    QLabel *label_2;
    QPushButton *btnA4Paper;
    QPushButton *btnA3Paper;
    QLabel *label_3;
    QLabel *label_4;
    QPushButton *btnBall;
    QPushButton *btnHeart;
    QPushButton *btnStar;
    QLabel *label_5;
    QLabel *label_6;
    QPushButton *btnPhoto;
    QSlider *sliderPhotoScale;
    QLabel *lbZoomPic;
    QPushButton *btnRotateR;
    QPushButton *btnRotateL;
    QPushButton *btnText;
    QFrame *line;
    QLabel *orv_label;
    TbPrintResolutionLabel *lbPrintRes;
    QPushButton *btnUndo;
    QPushButton *btnRedo;

    TbDesignHost *mainWindow;
    QButtonGroup *sizeGroup;
    QButtonGroup *styleGroup;

public slots:
    void OnAddText();
    void OnPhoto();
    void OnFrameSize();
    void OnFrameStyle();
    void OnRotateL();
    void OnRotateR();
    void OnScale(int value);
    void OnUndo();
    void OnRedo();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUi();
    void retranslateUi();

    QString undoName;
    QString redoName;
};
