#pragma once

#include <QtGlobal>

#include <cmath>

// Scene positions are whole units computed from stored fractions. Hand-edited fractions
// can be absurd, so the value is bounded before the cast to keep the cast defined.
inline int tbTruncatedUnits(double v)
{
    return int(std::trunc(qBound(-1e9, v, 1e9)));
}
