// Writes project descriptions, as the program saves them and as hand-made or damaged
// files look, as the seed corpus of the project description fuzzer.
// Usage: projectxml_seeds FOLDER

#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "Scratch.h"
#include "SeedFolder.h"
#include "TamblePaper.h"

#include <QFile>

namespace {

// Takes the detour over a scratch file because save() writes to a path. A failed save or read
// gives empty bytes, which writeSeeds stores as an empty seed without reporting an error.
QByteArray saved(RdTambleDoc &doc)
{
    const QString path = scratchFile(QStringLiteral("projectxml_seeds.xml"));
    if (!doc.save(path))
        return {};
    QFile f(path);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    // Each call uses the same scratch name, so the file is removed before the next design is
    // saved; nothing of an earlier design can then be read back as this one.
    QFile::remove(path);
    return bytes;
}

// Builds a design with a frame, optionally a photo, and the given number of captions. With photo
// false the page keeps its default image path, turn, scale and offsets.
QByteArray design(int captions, bool photo)
{
    RdTambleDoc doc;
    doc.resetPaper(ProjectProps{1, 2});
    // Relies on resetPaper leaving at least one page item, since first() on an empty list is
    // undefined.
    RdPageItm *page = doc.paper->pageItems.first();
    page->framePath = QStringLiteral("./Resources/template/images/28/heart/roses.png");
    if (photo) {
        page->imagePath = QStringLiteral("prj/IMG_0001.JPG");
        page->rotate = 270;
        page->scale = 0.35;
        // One offset is negative and one positive, so both signs get into the saved numbers.
        page->imgLeftOff = -0.125;
        page->imgTopOff = 0.0625;
    }
    for (int i = 0; i < captions; ++i) {
        auto *text = new RdTextItm(doc.paper);
        // Captions step to the right by a tenth each: three of them stand at 0, 0.1 and 0.2, all
        // at the same height and overlapping, as each is 0.5 wide.
        text->posInPrintPaper.x = 0.1 * i;
        text->posInPrintPaper.y = 0.5;
        text->posInPrintPaper.width = 0.5;
        text->posInPrintPaper.height = 0.05;
        text->posInPrintPaper.margins.left = 1.5;
        text->content = QStringLiteral(
            "<html><body style=\" font-family:'DejaVu Sans'; font-size:12pt;\"><p "
            "align=\"center\"><span style=\" font-size:20pt; font-weight:700;\">Happy "
            "birthday</span> Anna &amp; Ben</p></body></html>");
        text->alignType = 0x20003;
        text->rotate = -12.5;
        // Gives every second caption a shadow: of three, only the one with i = 1 has it, so both
        // values occur in one file.
        text->enableShadow = i % 2;
        doc.paper->addTextItem(text);
    }
    return saved(doc);
}

} // namespace

int main(int argc, char **argv)
{
    // Saved just as the constructor leaves it, without resetPaper. It needs a name of its own
    // because saved() takes a non-const reference, which a temporary can't bind to.
    RdTambleDoc empty;
    return writeSeeds(
        argc, argv,
        {
            {"new-design", saved(empty)},
            {"photo-no-captions", design(0, true)},
            {"photo-three-captions", design(3, true)},
            {"captions-no-photo", design(2, false)},
            {"two-papers",
             "<RdProjStg><ProjectPropes><papersize>1</papersize></ProjectPropes><PrintPaperPages>"
             "<TamblePaper><PageItm><scale>2</scale></PageItm></TamblePaper><TamblePaper>"
             "<PageItm><imagepath>prj/a.jpg</imagepath><backgroundcolor>red</backgroundcolor>"
             "</PageItm></TamblePaper></PrintPaperPages></RdProjStg>"},
            {"no-paper", "<RdProjStg><ProjectPropes><framestyle>3</framestyle></ProjectPropes>"
                         "<PrintPaperPages/></RdProjStg>"},
            {"no-pages", "<RdProjStg><ProjectPropes><papersize> -7x</papersize>"
                         "</ProjectPropes></RdProjStg>"},
            {"caption-oddities",
             "<!DOCTYPE vorneldoc><RdProjStg><PrintPaperPages><TamblePaper><TextItemLst>"
             "<TextItem/><TextItem><posinprintpaper><x>1e-05</x><margins><left>nan</left>"
             "</margins></posinprintpaper><conent>=PGI+</conent><aligntype>4294967295"
             "</aligntype><scale>1e308</scale><rotate>-inf</rotate><enableshadow>true"
             "</enableshadow></TextItem><TextItem><posinprintpaper/><conent>plain &lt;b&gt;"
             "</conent></TextItem></TextItemLst></TamblePaper></PrintPaperPages></RdProjStg>"},
            {"wrong-root", "<RdAppCfg><PrintSeam>3</PrintSeam></RdAppCfg>"},
        });
}
