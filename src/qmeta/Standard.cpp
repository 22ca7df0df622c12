/*
 * Passes the parent on to QObject, whose ownership rules apply.
 */
#include "Standard.h"

namespace qmeta {

Standard::Standard(QObject *parent)
    : QObject(parent)
{}

} // namespace qmeta
