/*
 * Shows the photo's print resolution as a short text with a tooltip, bold and red when it is low.
 * setResolution() stores a cleaned value and retranslate() rebuilds text, style and visibility
 * from it, so a language change needs no new value.
 */
#include "TbPrintResolutionLabel.h"

#include <cmath>

namespace {
const QString NormalStyle = QStringLiteral("QLabel{color:#404040}");
const QString WarningStyle = QStringLiteral("QLabel{color:#b3261e; font-weight:bold}");
} // namespace

TbPrintResolutionLabel::TbPrintResolutionLabel(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setStyleSheet(NormalStyle);
    hide();
}

bool TbPrintResolutionLabel::isWarning() const
{
    // Zero stands for no value and does not warn; exactly 150 does not either.
    return ppi > 0.0 && ppi < SoftBelow;
}

void TbPrintResolutionLabel::setResolution(double pixelsPerInch)
{
    // NaN, infinity and negative values all become 0, which hides the label.
    ppi = std::isfinite(pixelsPerInch) && pixelsPerInch > 0.0 ? pixelsPerInch : 0.0;
    retranslate();
}

void TbPrintResolutionLabel::retranslate()
{
    if (!(ppi > 0.0)) {
        clear();
        setToolTip(QString());
        hide();
        return;
    }
    // Whole numbers, but never a rounded 150 for a value the warning counts as below it.
    const int shown = isWarning() ? int(std::floor(ppi)) : int(std::lround(ppi));
    // So 149.7 shows as 149 with the warning, and 150.4 as a plain 150.
    const QString number = QString::number(shown);
    if (isWarning()) {
        setText(tr("\u26a0 %1 ppi").arg(number));
        setToolTip(tr("The photo prints at %1 pixels per inch at this zoom. Below %2 a print "
                      "looks soft: zoom out or choose a larger photo.")
                       .arg(number)
                       .arg(int(SoftBelow)));
        setStyleSheet(WarningStyle);
    } else {
        setText(tr("%1 ppi").arg(number));
        setToolTip(tr("The photo prints at %1 pixels per inch at this zoom.").arg(number));
        setStyleSheet(NormalStyle);
    }
    show();
}
