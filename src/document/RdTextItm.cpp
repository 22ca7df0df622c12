/*
 * Creates a caption without a Qt parent, ignoring the paper passed.
 */
#include "RdTextItm.h"

RdTextItm::RdTextItm(TamblePaper *)
    : QObject(nullptr)
{}
