#pragma once

#include <QLabel>

// Beside the zoom slider: how many photo pixels fall on an inch of paper at the present
// zoom, marked as a warning where prints start to look soft. Hidden without a photo.
class TbPrintResolutionLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TbPrintResolutionLabel(QWidget *parent = nullptr);

    // Pixels per inch; 0 (or less) hides the label.
    void setResolution(double pixelsPerInch);
    double resolution() const { return ppi; }
    bool isWarning() const;
    // Re-reads the texts after a change of language.
    void retranslate();

    // Below this many pixels per inch a print looks soft.
    static constexpr double SoftBelow = 150.0;

private:
    double ppi = 0.0;
};
