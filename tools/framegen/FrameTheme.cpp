/*
 * Maps the theme name of a design to a new painter object that the caller owns; names must match
 * exactly, including case.
 */
#include "FrameTheme.h"

#include "BalloonTheme.h"
#include "ConfettiTheme.h"
#include "GoldTheme.h"
#include "NightTheme.h"
#include "PastelTheme.h"
#include "WreathTheme.h"

std::unique_ptr<FrameTheme> FrameTheme::create(const QString &name)
{
    if (name == QLatin1String("confetti"))
        return std::make_unique<ConfettiTheme>();
    if (name == QLatin1String("balloons"))
        return std::make_unique<BalloonTheme>();
    if (name == QLatin1String("gold"))
        return std::make_unique<GoldTheme>();
    if (name == QLatin1String("pastel"))
        return std::make_unique<PastelTheme>();
    if (name == QLatin1String("wreath"))
        return std::make_unique<WreathTheme>();
    if (name == QLatin1String("night"))
        return std::make_unique<NightTheme>();
    // An unknown or empty name is no fatal error here: FrameRenderer::render turns the null into
    // its error message.
    return nullptr;
}
