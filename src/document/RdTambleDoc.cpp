/*
 * Turns the design into an XML tree and back. Saving walks from the document through its paper to
 * the photos and captions, then hands the tree to RdXmlFile; loading takes the same path in
 * reverse and checks the size, node and caption limits before it changes the document. The tag
 * strings are the file format, so the append and read functions must spell them alike. Papers are
 * children of the document and photos children of their paper, while captions have no Qt parent
 * and are handed to the paper's list.
 */
#include "RdTambleDoc.h"

#include "RdPageItm.h"
#include "RdTextItm.h"
#include "RdXmlFile.h"
#include "RdXmlHelpers.h"
#include "TamblePaper.h"

#include <QDomDocument>

namespace {

// A project description is a few kilobytes; anything near this size is not one of ours.
constexpr qint64 MaxProjectBytes = 32 * 1024 * 1024;
// A design has a handful of captions. Each one costs a text item on the canvas and on the
// printed page, so a file with thousands would freeze the window for seconds and take
// gigabytes.
constexpr int MaxCaptions = 500;
// What that many captions need in XML nodes, with room to spare for elements we ignore.
constexpr int MaxProjectNodes = 100000;

// Written into the document type only; load recognises a project by its root tag and does not look
// at this name.
const QString DocTypeName = QStringLiteral("vorneldoc");

// Writes the saved fields of one photo. viewItem is left out because it is a pointer into the
// running canvas.
void appendPageItem(QDomDocument &dom, QDomElement &parent, const RdPageItm *item)
{
    QDomElement e = dom.createElement(QStringLiteral("PageItm"));
    parent.appendChild(e);
    appendTextElement(dom, e, QStringLiteral("framepath"), item->framePath);
    appendTextElement(dom, e, QStringLiteral("imagepath"), item->imagePath);
    appendIntElement(dom, e, QStringLiteral("rotate"), item->rotate);
    appendRealElement(dom, e, QStringLiteral("scale"), item->scale);
    // The -1 of a photo not placed yet is written like any other number and reads back as -1, so
    // the mark survives saving.
    appendRealElement(dom, e, QStringLiteral("imgleftoff"), item->imgLeftOff);
    appendRealElement(dom, e, QStringLiteral("imgtopoff"), item->imgTopOff);
}

void appendTextItem(QDomDocument &dom, QDomElement &parent, const RdTextItm *item)
{
    QDomElement e = dom.createElement(QStringLiteral("TextItem"));
    parent.appendChild(e);

    const PaperPos &pos = item->posInPrintPaper;
    // This element has to be present for every caption: readTextItem reads nothing further from a
    // caption that lacks it.
    QDomElement p = dom.createElement(QStringLiteral("posinprintpaper"));
    e.appendChild(p);
    appendRealElement(dom, p, QStringLiteral("x"), pos.x);
    appendRealElement(dom, p, QStringLiteral("y"), pos.y);
    appendRealElement(dom, p, QStringLiteral("width"), pos.width);
    appendRealElement(dom, p, QStringLiteral("height"), pos.height);
    QDomElement m = dom.createElement(QStringLiteral("margins"));
    p.appendChild(m);
    appendRealElement(dom, m, QStringLiteral("left"), pos.margins.left);
    appendRealElement(dom, m, QStringLiteral("top"), pos.margins.top);
    appendRealElement(dom, m, QStringLiteral("right"), pos.margins.right);
    appendRealElement(dom, m, QStringLiteral("bottom"), pos.margins.bottom);

    // The tag is spelled "conent" in readTextItem too; changing it in one place would lose the
    // text of saved captions. The rich text goes in as Base64, so its own markup never mixes with
    // the XML.
    appendTextElement(dom, e, QStringLiteral("conent"), encodeContent(item->content));
    // Both alignment codes travel as one decimal number: left and top, 0x00010001, is written as
    // 65537.
    appendUIntElement(dom, e, QStringLiteral("aligntype"), item->alignType);
    appendRealElement(dom, e, QStringLiteral("scale"), item->scale);
    appendRealElement(dom, e, QStringLiteral("rotate"), item->rotate);
    appendTextElement(dom, e, QStringLiteral("enableshadow"),
                      item->enableShadow ? QStringLiteral("true") : QStringLiteral("false"));
}

RdPageItm *readPageItem(const QDomElement &e, TamblePaper *paper)
{
    // The paper becomes the Qt parent and so deletes the photo with itself.
    auto *item = new RdPageItm(paper);
    // Missing values read as zero, not as the defaults of a new frame.
    item->scale = 0.0;
    // Zero is a real position, unlike the -1 of a new photo, so a photo whose offsets are missing
    // from the file is not centred.
    item->imgLeftOff = 0.0;
    item->imgTopOff = 0.0;
    readElementText(e.firstChildElement(QStringLiteral("framepath")), item->framePath);
    readElementText(e.firstChildElement(QStringLiteral("imagepath")), item->imagePath);
    readElementInt(e.firstChildElement(QStringLiteral("rotate")), item->rotate);
    readElementReal(e.firstChildElement(QStringLiteral("scale")), item->scale);
    readElementReal(e.firstChildElement(QStringLiteral("imgleftoff")), item->imgLeftOff);
    readElementReal(e.firstChildElement(QStringLiteral("imgtopoff")), item->imgTopOff);
    return item;
}

// Builds one caption from its element. The order matters: fields are set to their "missing" values
// first, because the readers leave a field alone when its element is absent or holds no number.
RdTextItm *readTextItem(const QDomElement &e, TamblePaper *paper)
{
    auto *item = new RdTextItm(paper);
    const QDomElement p = e.firstChildElement(QStringLiteral("posinprintpaper"));
    // A caption without a position keeps the defaults of a new one: no text, scale 1, left and top
    // alignment, shadow on.
    if (p.isNull())
        return item;

    PaperPos &pos = item->posInPrintPaper;
    pos = PaperPos();
    readElementReal(p.firstChildElement(QStringLiteral("x")), pos.x);
    readElementReal(p.firstChildElement(QStringLiteral("y")), pos.y);
    readElementReal(p.firstChildElement(QStringLiteral("width")), pos.width);
    readElementReal(p.firstChildElement(QStringLiteral("height")), pos.height);
    // Without margins this is a null element; its children are null as well, so the four reads
    // below change nothing and the margins stay zero.
    const QDomElement m = p.firstChildElement(QStringLiteral("margins"));
    readElementReal(m.firstChildElement(QStringLiteral("left")), pos.margins.left);
    readElementReal(m.firstChildElement(QStringLiteral("top")), pos.margins.top);
    readElementReal(m.firstChildElement(QStringLiteral("right")), pos.margins.right);
    readElementReal(m.firstChildElement(QStringLiteral("bottom")), pos.margins.bottom);

    QString encoded;
    if (readElementText(e.firstChildElement(QStringLiteral("conent")), encoded))
        item->content = decodeContent(encoded);

    // A missing alignment thus reads as 0 rather than DefaultAlign, and a missing scale as 0
    // rather than 1.
    item->alignType = 0;
    item->scale = 0.0;
    item->rotate = 0.0;
    readElementUInt(e.firstChildElement(QStringLiteral("aligntype")), item->alignType);
    readElementReal(e.firstChildElement(QStringLiteral("scale")), item->scale);
    readElementReal(e.firstChildElement(QStringLiteral("rotate")), item->rotate);
    QString shadow;
    readElementText(e.firstChildElement(QStringLiteral("enableshadow")), shadow);
    // The match is exact: a missing element, "True" or "1" all turn the shadow off.
    item->enableShadow = shadow == QLatin1String("true");
    return item;
}

// Counts captions without creating any objects, so that load can refuse a file cheaply. It must
// look in the same place as readPaper, the direct TextItem children of the first TextItemLst, or
// the limit would not cover what is built. A null paper counts as 0.
int captionCount(const QDomElement &paper)
{
    int count = 0;
    const QDomElement list = paper.firstChildElement(QStringLiteral("TextItemLst"));
    for (QDomElement t = list.firstChildElement(QStringLiteral("TextItem")); !t.isNull();
         t = t.nextSiblingElement(QStringLiteral("TextItem"))) {
        ++count;
    }
    return count;
}

// Builds a paper with its photos and captions in file order. It sets no limit of its own; load
// checks the caption count beforehand.
TamblePaper *readPaper(const QDomElement &e, RdTambleDoc *doc)
{
    auto *paper = new TamblePaper(doc);
    QList<RdPageItm *> items;
    for (QDomElement p = e.firstChildElement(QStringLiteral("PageItm")); !p.isNull();
         p = p.nextSiblingElement(QStringLiteral("PageItm"))) {
        items.append(readPageItem(p, paper));
    }
    paper->setPageItems(items);

    // A paper saved without a caption list gives a null element here, and the loop does not run.
    const QDomElement list = e.firstChildElement(QStringLiteral("TextItemLst"));
    for (QDomElement t = list.firstChildElement(QStringLiteral("TextItem")); !t.isNull();
         t = t.nextSiblingElement(QStringLiteral("TextItem"))) {
        // The caption has no Qt parent, so the paper's list is what owns it from here on.
        paper->addTextItem(readTextItem(t, paper));
    }
    return paper;
}

} // namespace

// A paper exists from the start, so a new document can be saved before anything is loaded.
RdTambleDoc::RdTambleDoc(QObject *parent)
    : QObject(parent)
    , paper(new TamblePaper(this))
{}

// Changes the two settings only; the paper and what stands on it stay, unlike in resetPaper.
bool RdTambleDoc::setPaperProps(const ProjectProps &props)
{
    paperSize = props.paperSize;
    frameStyle = props.frameStyle;
    return true;
}

bool RdTambleDoc::resetPaper(const ProjectProps &props)
{
    paperSize = props.paperSize;
    frameStyle = props.frameStyle;
    // The old paper is deleted at once, whereas load keeps it alive. Nothing may still use the old
    // paper or its photos after this call.
    delete paper;
    paper = new TamblePaper(this);
    return true;
}

// The whole tree is built in memory first; when writing fails, the result is false and the file
// already at the path stays as it was.
bool RdTambleDoc::save(const QString &path)
{
    return RdXmlFile::write(path, toDom());
}

QDomDocument RdTambleDoc::toDom()
{
    QDomDocument dom(DocTypeName);
    QDomElement root = dom.createElement(QStringLiteral("RdProjStg"));
    dom.appendChild(root);

    QDomElement props = dom.createElement(QStringLiteral("ProjectPropes"));
    root.appendChild(props);
    appendIntElement(dom, props, QStringLiteral("papersize"), paperSize);
    appendIntElement(dom, props, QStringLiteral("framestyle"), frameStyle);

    // Written even when there is no paper, because load refuses a file without this element.
    QDomElement pages = dom.createElement(QStringLiteral("PrintPaperPages"));
    root.appendChild(pages);
    if (paper) {
        QDomElement paperElement = dom.createElement(QStringLiteral("TamblePaper"));
        pages.appendChild(paperElement);
        QList<RdPageItm *> pageItems;
        paper->getPageItems(pageItems);
        for (const RdPageItm *item : std::as_const(pageItems))
            appendPageItem(dom, paperElement, item);
        QList<RdTextItm *> textItems;
        // The list element appears only when getTextItems returns true; readPaper takes a missing
        // list as no captions.
        if (paper->getTextItems(textItems)) {
            QDomElement list = dom.createElement(QStringLiteral("TextItemLst"));
            paperElement.appendChild(list);
            for (const RdTextItm *item : std::as_const(textItems))
                appendTextItem(dom, list, item);
        }
    }
    return dom;
}

bool RdTambleDoc::load(const QString &path)
{
    QDomDocument dom;
    if (!RdXmlFile::read(path, MaxProjectBytes, MaxProjectNodes, dom))
        return false;
    const QDomElement root = dom.documentElement();
    if (root.tagName() != QLatin1String("RdProjStg"))
        return false;
    const QDomElement lastPaper = root.firstChildElement(QStringLiteral("PrintPaperPages"))
                                      .lastChildElement(QStringLiteral("TamblePaper"));
    // Only the last paper is counted because only that one is built. 500 captions pass, 501 are
    // refused, and the current design is still untouched at this point.
    if (captionCount(lastPaper) > MaxCaptions)
        return false;

    const QDomElement props = root.firstChildElement(QStringLiteral("ProjectPropes"));
    // A file without this element leaves the current settings in place. When the element is there,
    // an absent or unreadable entry falls back to paper size 0 and frame style 1, not to the
    // previous design's values.
    if (!props.isNull()) {
        paperSize = 0;
        frameStyle = 1;
        readElementInt(props.firstChildElement(QStringLiteral("papersize")), paperSize);
        readElementInt(props.firstChildElement(QStringLiteral("framestyle")), frameStyle);
    }

    const QDomElement pages = root.firstChildElement(QStringLiteral("PrintPaperPages"));
    if (pages.isNull())
        return false;

    // Each paper read replaces the one before, so only the last one counts. A file
    // without any paper still describes a design: an empty one; the document always has
    // a paper. The old paper is given up but not deleted: the canvas may still point into
    // it until it rebuilds. It stays a child of the document and goes with it.
    const QDomElement last = pages.lastChildElement(QStringLiteral("TamblePaper"));
    paper = last.isNull() ? new TamblePaper(this) : readPaper(last, this);
    return true;
}
