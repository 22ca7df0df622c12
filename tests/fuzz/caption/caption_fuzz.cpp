// libFuzzer entry point for a caption's rich text as the canvas loads it: every input is
// the HTML of one caption of a design, which the canvas view shows at two sizes and a
// print scene composes and draws on a small page. The sanitizers and the fuzzer's time and
// memory limits do the checking.

#include "FakeHost.h"
#include "RdTextItm.h"
#include "TamblePaper.h"
#include "TbPhotoEditView.h"
#include "TBPhotoPrintScene.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>

namespace {

const QRectF Page(0, 0, 210, 297);

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void draw(QGraphicsScene &scene, const QRectF &area)
{
    QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), area);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    static int argc = 1;
    static char name[] = "caption_fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FakeHost host;
    auto *caption = new RdTextItm(host.doc.paper);
    caption->posInPrintPaper.x = 0.1;
    caption->posInPrintPaper.y = 0.4;
    caption->posInPrintPaper.width = 0.6;
    caption->posInPrintPaper.height = 0.2;
    caption->content = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    caption->alignType = 0x20002;
    caption->enableShadow = true;
    host.doc.paper->addTextItem(caption);

    {
        // The view's scene fills itself from the host's design and lays it out again at
        // every size.
        TbPhotoEditView view(&host, nullptr);
        view.resize(400, 300);
        view.grab();
        view.resize(600, 200);
        view.grab();
    }
    TBPhotoPrintScene print(Page, &host, nullptr);
    print.composePaper();
    draw(print, Page);
    return 0;
}
