/*
 * Hands back the design pointer it was given, and null or an empty list for window parts.
 */
#include "TbDocumentHost.h"

#include <QList>

TbDocumentHost::TbDocumentHost(RdTambleDoc *doc)
    : doc(doc)
{}

RdTambleDoc *TbDocumentHost::document() const
{
    return doc;
}

TbCentPane *TbDocumentHost::centralPane() const
{
    return nullptr;
}

QList<QAction *> TbDocumentHost::languageActions() const
{
    return {};
}
