// The design workflow as a user meets it, on the real main window driven through its own
// buttons, dialogs and mouse: a whole design made, saved, closed and opened again; then one
// row per way the workflow used to fail its user.

#include "FolderPicPreview.h"
#include "MyEditBox.h"
#include "PictureViewItm.h"
#include "RdAppCfg.h"
#include "RdPageItm.h"
#include "RdTambleDoc.h"
#include "RdTextItm.h"
#include "Tamble.h"
#include "TamblePaper.h"
#include "TbBottomCtrlPane.h"
#include "TbCentPane.h"
#include "TBLeftCtrlPane.h"
#include "TBPhotoEditScene.h"
#include "TbPhotoEditView.h"
#include "TBPhotoEditViewItem.h"
#include "TbPrjCtrlPane.h"
#include "TbSingleInstance.h"
#include "TextEdit.h"
#include "TextViewItem.h"
#include "TopInfoLabel.h"
#include "WorkflowFixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <memory>

using namespace WorkflowFixture;

namespace {

// Each way the workflow failed its user, one row of the table below.
enum Fault {
    SecondStart,
    TemplatesFollowOpenedDesign,
    SliderFollowsScale,
    NoPictureRefused,
    UncopiablePhotoRefused,
    ClosingAsks,
    OpeningAsks,
    FailuresSpeak,
    BackToDesign,
    DialogFolders,
};

QString shotsDir()
{
    return qEnvironmentVariable("TAMBLE_SHOTS");
}

// Pictures of widgets, kept when screenshots are asked for (TAMBLE_SHOTS=folder). They are
// written when the test ends, since some are taken while the disk is made to be full.
QList<QPair<QString, QImage>> &shots()
{
    static QList<QPair<QString, QImage>> taken;
    return taken;
}

void shoot(QWidget *w, const QString &name)
{
    if (!shotsDir().isEmpty())
        shots().append({name, w->grab().toImage()});
}

QPoint centreOf(QWidget *w)
{
    return w->rect().center();
}

void click(QWidget *w, QPoint at = QPoint())
{
    QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? centreOf(w) : at);
}

// Limits the size of files this process and its children may write: the disk "fills".
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }

private:
    rlimit saved{};
};

struct DesignRecord
{
    int paperSize = 0;
    int frameStyle = 0;
    QString framePath;
    QString imagePath;
    int rotate = 0;
    double scale = 0;
    double left = 0;
    double top = 0;
    QStringList captions;
    QList<QRectF> boxes;
    QList<double> angles;

    static DesignRecord of(const RdTambleDoc *doc)
    {
        DesignRecord r;
        r.paperSize = doc->paperSize;
        r.frameStyle = doc->frameStyle;
        const RdPageItm *page = doc->paper->pageItems.first();
        r.framePath = page->framePath;
        r.imagePath = page->imagePath;
        r.rotate = page->rotate;
        r.scale = page->scale;
        r.left = page->imgLeftOff;
        r.top = page->imgTopOff;
        for (const RdTextItm *t : doc->paper->textItems) {
            r.captions << t->content;
            const PaperPos &p = t->posInPrintPaper;
            r.boxes << QRectF(p.x, p.y, p.width, p.height);
            r.angles << t->rotate;
        }
        return r;
    }
};

// Share of pixels that differ by more than `tolerance` in some channel.
double differingShare(const QImage &a, const QImage &b, int tolerance)
{
    if (a.size() != b.size())
        return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (qAbs(qRed(p[col]) - qRed(q[col])) > tolerance ||
                qAbs(qGreen(p[col]) - qGreen(q[col])) > tolerance ||
                qAbs(qBlue(p[col]) - qBlue(q[col])) > tolerance)
                ++differing;
        }
    }
    return double(differing) / (double(x.width()) * x.height());
}

} // namespace

class TestWorkflow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir root;
    QString programDir;
    QString photos;
    QString home;
    // Answers to dialogs still waiting for theirs; dropped after each test.
    std::unique_ptr<QObject> answers;

    QString at(const QString &name) const { return root.filePath(name); }

    QStringList projectFiles() const
    {
        return QDir(QStringLiteral("prj")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Runs `answer` on the next modal dialog of type T that shows and that `wanted`
    // accepts (dialogs run their own event loop, so a test cannot answer them in line). The
    // flag says whether it ran.
    template<typename T>
    std::shared_ptr<bool> whenShown(
        std::function<void(T *)> answer, std::function<bool(T *)> wanted = [](T *) { return true; })
    {
        auto ran = std::make_shared<bool>(false);
        auto *timer = new QTimer(answers.get());
        timer->setInterval(20);
        connect(timer, &QTimer::timeout, timer, [timer, ran, answer, wanted] {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || !wanted(dialog))
                return;
            timer->stop();
            *ran = true;
            answer(dialog);
            timer->deleteLater();
        });
        timer->start();
        return ran;
    }

    // Types `path` into a file dialog and presses its accept button.
    std::shared_ptr<bool> answerFileDialog(const QString &path, QString *startedIn = nullptr)
    {
        return whenShown<QFileDialog>([path, startedIn](QFileDialog *dialog) {
            if (startedIn)
                *startedIn = dialog->directory().absolutePath();
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QVERIFY(name && buttons);
            if (path.isEmpty()) {
                click(buttons->button(QDialogButtonBox::Cancel));
                return;
            }
            // Pasted rather than typed: the dialog follows each typed "/" into that folder.
            name->setText(path);
            for (QAbstractButton *b : buttons->buttons()) {
                if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                    click(b);
            }
        });
    }

    // Answers the next message box (of the given kind, when one is given) with `button`.
    std::shared_ptr<bool> answerMessage(QMessageBox::StandardButton button, QString *text = nullptr,
                                        const QString &shot = {},
                                        QMessageBox::Icon kind = QMessageBox::NoIcon)
    {
        return whenShown<QMessageBox>(
            [button, text, shot](QMessageBox *box) {
                if (text)
                    *text = box->text() + QLatin1Char('\n') + box->informativeText();
                if (!shot.isEmpty())
                    shoot(box, shot);
                click(box->button(button));
            },
            [kind](QMessageBox *box) {
                return kind == QMessageBox::NoIcon || box->icon() == kind;
            });
    }

    // Shown and active, so that its keyboard shortcuts work; a window that shows a
    // message first is only waited for until it is on the screen.
    void showWindow(Tamble &w, bool active = true)
    {
        w.show();
        if (!active) {
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            return;
        }
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }

    // Double-clicks thumbnail `name` of a view as soon as the scan has shown it.
    void pickThumbnail(FolderPicPreview *view, const QString &name)
    {
        PictureViewItm *item = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((item = findThumbnail(view, name)) != nullptr, 20000);
        view->ensureVisible(item);
        const QPoint point = view->mapFromScene(item->sceneBoundingRect().center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, point);
    }

    static PictureViewItm *findThumbnail(FolderPicPreview *view, const QString &name)
    {
        for (PictureViewItm *item : view->items) {
            if (QFileInfo(item->path).fileName() == name)
                return item;
        }
        return nullptr;
    }

    static QPoint onView(Tamble &w, const QPointF &scenePoint)
    {
        return w.centPane->editView->mapFromScene(scenePoint);
    }

    // A mouse drag on the canvas in small steps, as a hand makes it.
    static void dragOnCanvas(Tamble &w, QPoint from, QPoint by)
    {
        QWidget *viewport = w.centPane->editView->viewport();
        QTest::mouseMove(viewport, from);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        constexpr int Steps = 12;
        for (int i = 1; i <= Steps; ++i)
            QTest::mouseMove(viewport, from + by * i / Steps);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + by);
    }

    static QPoint sliderHandle(QSlider *slider)
    {
        QStyleOptionSlider opt;
        opt.initFrom(slider);
        opt.orientation = slider->orientation();
        opt.minimum = slider->minimum();
        opt.maximum = slider->maximum();
        opt.sliderPosition = slider->sliderPosition();
        opt.sliderValue = slider->value();
        opt.singleStep = slider->singleStep();
        opt.pageStep = slider->pageStep();
        opt.subControls = QStyle::SC_All;
        return slider->style()
            ->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider)
            .center();
    }

    static void clickAwayFromPaper(Tamble &w)
    {
        QTest::mouseClick(w.centPane->editView->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    }

    // A design on A4 with the ball style, a template and a photo, saved as `name`.
    QString savedDesign(const QString &name, int paperSize = 0, int frameStyle = 1,
                        double scale = 1.0, const QString &caption = QString())
    {
        const QString path = at(name);
        if (!QFile::exists(path))
            makeProject(path, paperSize, frameStyle, QDir(photos).filePath("beach.jpg"), scale,
                        caption);
        return path;
    }

    void secondStart();
    void templatesFollowOpenedDesign();
    void sliderFollowsScale();
    void noPictureRefused();
    void uncopiablePhotoRefused();
    void closingAsks();
    void openingAsks();
    void failuresSpeak();
    void backToDesign();
    void dialogFolders();

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        // The user's home, with a Pictures and a Documents folder made by the tests that
        // need them.
        home = at(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        const QString runtime = at(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));

        programDir = at(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programDir));
        QVERIFY(makeProgramFolder(programDir));
        QVERIFY(QDir::setCurrent(programDir));

        photos = at(QStringLiteral("photos"));
        QVERIFY(QDir().mkpath(photos));
        QVERIFY(writePhoto(QDir(photos).filePath("beach.jpg"), QSize(2400, 1800), "JPG"));
        QVERIFY(writePhoto(QDir(photos).filePath("tower.png"), QSize(600, 800), "PNG"));
        QVERIFY(writeFile(QDir(photos).filePath("notes.jpg"), "shopping: balloons, ribbon\n"));
        QVERIFY(writeFile(QDir(photos).filePath("empty.jpg"), QByteArray()));
        // A picture (a PNG that ends where its pixels begin) of more pixels than can be
        // decoded.
        QVERIFY(writeFile(QDir(photos).filePath("huge.png"),
                          QByteArray("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR\x00\x00\x4E\x20"
                                     "\x00\x00\x4E\x20\x08\x02\x00\x00\x00\x6C\x12\xD1\x6E"
                                     "\x00\x00\x00\x00IDAT\x35\xAF\x06\x1E",
                                     45)));
        // A bitmap that ends after its header: the header reads, the pixels do not.
        QByteArray cut("BM");
        for (const quint32 v : {54u, 0u, 54u, 40u, 64u, 48u, 0x180001u, 0u, 0u, 0u, 0u, 0u, 0u})
            cut.append(reinterpret_cast<const char *>(&v), 4);
        QVERIFY(writeFile(QDir(photos).filePath("cut.bmp"), cut));
    }

    void init()
    {
        answers = std::make_unique<QObject>();
        QFile::remove(QStringLiteral("appcfg.xml"));
    }

    void cleanup()
    {
        for (const auto &[name, picture] : std::as_const(shots()))
            picture.save(QDir(shotsDir()).filePath(name + QStringLiteral(".png")));
        shots().clear();
        answers.reset();
        // No window of a failed test may stay behind for the next one.
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            if (w->isVisible() && qobject_cast<QDialog *>(w))
                w->close();
        }
    }

    // New design, A3+, heart, a template, a photo folder, a photo placed, dragged, zoomed
    // and turned, a caption added, typed, moved and turned, saved; closed and started again
    // with that file: the same design, field by field and pixel by pixel.
    void wholeDesignSurvivesSaveAndRestart()
    {
        const QString project = at(QStringLiteral("whole.tb"));
        DesignRecord saved;
        QImage savedPicture;
        {
            Tamble w;
            w.startWith(QString());
            showWindow(w);
            TBLeftCtrlPane *pane = w.leftPane;

            click(pane->btnA3Paper);
            click(pane->btnHeart);
            QVERIFY(w.centPane->templateView->isVisible());
            const QString heartTemplate = templatePath(1, QStringLiteral("heart"), 2);
            pickThumbnail(w.centPane->templateView, QFileInfo(heartTemplate).fileName());
            QVERIFY(w.centPane->editView->isVisible());
            QCOMPARE(w.doc->paperSize, 1);
            QCOMPARE(w.doc->frameStyle, 2);
            QCOMPARE(QFileInfo(w.doc->paper->pageItems.first()->framePath).canonicalFilePath(),
                     QFileInfo(heartTemplate).canonicalFilePath());

            const auto chosen = answerFileDialog(photos);
            click(pane->btnPhoto);
            QVERIFY(*chosen);
            QVERIFY(w.centPane->photoView->isVisible());
            pickThumbnail(w.centPane->photoView, QStringLiteral("beach.jpg"));
            QVERIFY(w.centPane->editView->isVisible());
            RdPageItm *page = w.doc->paper->pageItems.first();
            QCOMPARE(page->imagePath, QStringLiteral("prj/beach.jpg"));
            QVERIFY(projectFiles().contains(QStringLiteral("beach.jpg")));
            QVERIFY(!page->viewItem->photoImage.isNull());

            // Zoom out with the slider's handle, drag the photo, turn it.
            QSlider *slider = pane->sliderPhotoScale;
            const QPoint handle = sliderHandle(slider);
            QTest::mousePress(slider, Qt::LeftButton, {}, handle);
            for (int dx = -4; dx >= -40; dx -= 4)
                QTest::mouseMove(slider, handle + QPoint(dx, 0));
            QTest::mouseRelease(slider, Qt::LeftButton, {}, handle + QPoint(-40, 0));
            QVERIFY(slider->value() < 249);
            QVERIFY(qAbs(page->scale - TBLeftCtrlPane::sliderToScale(slider->value())) < 1e-9);

            const QRectF paper =
                qobject_cast<TBPhotoEditScene *>(w.centPane->editView->scene())->paperRect;
            const double leftBefore = page->imgLeftOff;
            dragOnCanvas(w, onView(w, paper.center()), QPoint(36, 24));
            QVERIFY(page->imgLeftOff > leftBefore);
            click(pane->btnRotateR);
            QCOMPARE(page->rotate, 90);

            // A caption: added, typed, moved and turned.
            click(pane->btnText);
            QCOMPARE(w.doc->paper->textItems.size(), 1);
            QVERIFY(w.bottomPane->textEditor);
            QTextEdit *editor = w.bottomPane->textEditor->editBox;
            click(editor);
            QTest::keyClicks(editor, QStringLiteral("Happy birthday, Anna"));
            RdTextItm *caption = w.doc->paper->textItems.first();
            QVERIFY(caption->content.contains(QStringLiteral("Happy birthday, Anna")));
            TextViewItem *item = caption->viewItem;
            const QRectF boxBefore(caption->posInPrintPaper.x, caption->posInPrintPaper.y,
                                   caption->posInPrintPaper.width, caption->posInPrintPaper.height);
            dragOnCanvas(w, onView(w, item->mapToScene(item->contentRect.center())),
                         QPoint(-30, -60));
            QVERIFY(caption->posInPrintPaper.y < boxBefore.y());
            QVERIFY(caption->posInPrintPaper.x < boxBefore.x());
            dragOnCanvas(w, onView(w, item->mapToScene(item->rotateHandle.center())),
                         QPoint(30, 30));
            QVERIFY(caption->rotate != 0.0);

            clickAwayFromPaper(w);
            QVERIFY(!w.bottomPane->textEditor);
            QVERIFY(w.isDesignChanged());
            shoot(&w, QStringLiteral("workflow-designed"));

            const auto named = answerFileDialog(project);
            click(w.bottomPane->prjPane->btnSave);
            QVERIFY(*named);
            QVERIFY(QFile::exists(project));
            QCOMPARE(w.projectPath, project);
            QVERIFY(!w.isDesignChanged());
            QVERIFY(w.ui.statusBar->currentMessage().contains(QStringLiteral("whole.tb")));

            saved = DesignRecord::of(w.doc);
            savedPicture = w.centPane->editView->grab().toImage();
            click(w.titleBar->btnClose);
            QVERIFY(!w.isVisible());
        }

        Tamble w;
        w.startWith(project);
        showWindow(w);
        const DesignRecord opened = DesignRecord::of(w.doc);
        QCOMPARE(opened.paperSize, saved.paperSize);
        QCOMPARE(opened.frameStyle, saved.frameStyle);
        QCOMPARE(opened.framePath, saved.framePath);
        QCOMPARE(opened.imagePath, saved.imagePath);
        QCOMPARE(opened.rotate, saved.rotate);
        QVERIFY(qAbs(opened.scale - saved.scale) < 1e-6);
        QVERIFY(qAbs(opened.left - saved.left) < 1e-5);
        QVERIFY(qAbs(opened.top - saved.top) < 1e-5);
        QCOMPARE(opened.captions, saved.captions);
        QCOMPARE(opened.boxes.size(), 1);
        QVERIFY(qAbs(opened.boxes.first().x() - saved.boxes.first().x()) < 1e-5);
        QVERIFY(qAbs(opened.boxes.first().y() - saved.boxes.first().y()) < 1e-5);
        QCOMPARE(opened.angles, saved.angles);
        QVERIFY(w.leftPane->btnA3Paper->isChecked());
        QVERIFY(w.leftPane->btnHeart->isChecked());
        QCOMPARE(w.leftPane->sliderPhotoScale->value(), TBLeftCtrlPane::scaleToSlider(saved.scale));
        QVERIFY(!w.isDesignChanged());

        const QImage reopened = w.centPane->editView->grab().toImage();
        shoot(&w, QStringLiteral("workflow-reopened"));
        // Offsets and boxes come back from six-digit fractions: edges may move a pixel.
        const double share = differingShare(savedPicture, reopened, 40);
        QVERIFY2(share < 0.01, qPrintable(QStringLiteral("%1 of the pixels differ").arg(share)));
    }

    void faults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("a second start hands its file to the running window") << int(SecondStart);
        QTest::newRow("the template list follows an opened design")
            << int(TemplatesFollowOpenedDesign);
        QTest::newRow("the zoom slider follows the photo's scale") << int(SliderFollowsScale);
        QTest::newRow("a file that is no picture is refused") << int(NoPictureRefused);
        QTest::newRow("a photo that cannot be copied is refused") << int(UncopiablePhotoRefused);
        QTest::newRow("closing asks before a changed design is lost") << int(ClosingAsks);
        QTest::newRow("opening asks before a changed design is replaced") << int(OpeningAsks);
        QTest::newRow("a failed save or open says what failed") << int(FailuresSpeak);
        QTest::newRow("Escape and the back button return to the design") << int(BackToDesign);
        QTest::newRow("file dialogs start where the user's files are") << int(DialogFolders);
    }
    void faults()
    {
        QFETCH(int, fault);
        switch (Fault(fault)) {
        case SecondStart:
            secondStart();
            break;
        case TemplatesFollowOpenedDesign:
            templatesFollowOpenedDesign();
            break;
        case SliderFollowsScale:
            sliderFollowsScale();
            break;
        case NoPictureRefused:
            noPictureRefused();
            break;
        case UncopiablePhotoRefused:
            uncopiablePhotoRefused();
            break;
        case ClosingAsks:
            closingAsks();
            break;
        case OpeningAsks:
            openingAsks();
            break;
        case FailuresSpeak:
            failuresSpeak();
            break;
        case BackToDesign:
            backToDesign();
            break;
        case DialogFolders:
            dialogFolders();
            break;
        }
    }

    // The wheel zooms the photo from the canvas itself, without an operation of the window:
    // it still counts as a change that closing asks about.
    void wheelZoomIsAChange()
    {
        Tamble w;
        w.startWith(savedDesign(QStringLiteral("with-photo.tb")));
        showWindow(w);
        QVERIFY(!w.isDesignChanged());
        RdPageItm *page = w.doc->paper->pageItems.first();
        const double before = page->scale;
        QWidget *viewport = w.centPane->editView->viewport();
        const QPoint at = onView(w, page->viewItem->sceneBoundingRect().center());
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        QVERIFY(page->scale < before);
        QTRY_VERIFY(w.isDesignChanged());
    }
};

// This process is the running copy, with the real window; the program itself is started
// a second time with another project file.
void TestWorkflow::secondStart()
{
    const QString first = savedDesign(QStringLiteral("first.tb"));
    const QString second = savedDesign(QStringLiteral("second.tb"), 1, 3);
    const QByteArray firstBytes = readFile(first);

    Tamble w;
    w.startWith(QString());
    QVERIFY(w.openDesignFile(first));
    showWindow(w);
    TbSingleInstance instance(QStringLiteral("prj"));
    QVERIFY(instance.claim());
    connect(&instance, &TbSingleInstance::fileHandedOver, &w, &Tamble::openHandedOver);

    const auto start = [this](const QStringList &arguments) {
        auto process = std::make_unique<QProcess>();
        process->setProgram(programIn(programDir));
        process->setArguments(arguments);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start();
        return process;
    };

    // While the design is changed, the running window asks first; Cancel keeps it.
    click(w.leftPane->btnStar);
    QVERIFY(w.isDesignChanged());
    QString question;
    const auto cancelled = answerMessage(QMessageBox::Cancel, &question);
    auto later = start({second});
    QTRY_VERIFY_WITH_TIMEOUT(later->state() == QProcess::NotRunning, 15000);
    QCOMPARE(later->exitStatus(), QProcess::NormalExit);
    QCOMPARE(later->exitCode(), 0);
    QTRY_VERIFY(*cancelled);
    QVERIFY(question.contains(QStringLiteral("changed")));
    QCOMPARE(w.projectPath, first);

    // Back to the opened design (nothing changed), the next hand-over opens at once.
    click(w.centPane->backButton);
    QVERIFY(!w.isDesignChanged());
    later = start({second});
    QTRY_VERIFY_WITH_TIMEOUT(later->state() == QProcess::NotRunning, 15000);
    QCOMPARE(later->exitCode(), 0);
    QTRY_COMPARE(w.projectPath, second);
    QCOMPARE(w.doc->paperSize, 1);
    QCOMPARE(w.doc->frameStyle, 3);
    QVERIFY(w.leftPane->btnStar->isChecked());
    QVERIFY(w.centPane->editView->isVisible());
    QCOMPARE(readFile(first), firstBytes);
    shoot(&w, QStringLiteral("handover-second-design"));
}

void TestWorkflow::templatesFollowOpenedDesign()
{
    struct Case
    {
        int paperSize;
        int frameStyle;
        QString style;
        QPushButton *TBLeftCtrlPane::*otherPaper;
        QString otherFolder;
    };
    const Case cases[] = {
        {0, 2, QStringLiteral("heart"), &TBLeftCtrlPane::btnA3Paper, QStringLiteral("28/heart")},
        {1, 3, QStringLiteral("star"), &TBLeftCtrlPane::btnA4Paper, QStringLiteral("18/star")},
    };
    for (const Case &c : cases) {
        const QString project =
            savedDesign(QStringLiteral("follow-%1.tb").arg(c.style), c.paperSize, c.frameStyle);
        Tamble w;
        w.startWith(QString());
        showWindow(w);
        // Earlier clicks chose something else.
        click(w.leftPane->btnBall);
        click(w.leftPane->btnA4Paper);
        QVERIFY(w.isDesignChanged());
        const auto discarded = answerMessage(QMessageBox::Discard);
        const auto opened = answerFileDialog(project);
        click(w.bottomPane->prjPane->btnOpen);
        QVERIFY(*discarded);
        QVERIFY(*opened);
        QCOMPARE(w.doc->frameStyle, c.frameStyle);
        shoot(&w, QStringLiteral("opened-%1-%2").arg(c.style, c.paperSize ? "A3plus" : "A4"));

        click(w.leftPane->*c.otherPaper);
        QVERIFY(w.centPane->templateView->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!w.centPane->templateView->items.isEmpty(), 20000);
        for (const PictureViewItm *item : w.centPane->templateView->items)
            QVERIFY2(item->path.contains(QStringLiteral("/") + c.otherFolder + QStringLiteral("/")),
                     qPrintable(item->path));
        QVERIFY((w.leftPane->*c.otherPaper)->isChecked());
        QVERIFY(!w.leftPane->btnBall->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(w.centPane->templateView->items.size(), 6, 20000);
        shoot(&w, QStringLiteral("opened-%1-then-%2-templates")
                      .arg(c.style, QString(c.otherFolder).replace('/', '-')));
    }
}

void TestWorkflow::sliderFollowsScale()
{
    const QString project =
        savedDesign(QStringLiteral("small-scale.tb"), 1, 1, 0.256, QStringLiteral("<p>Hi</p>"));
    Tamble w;
    w.startWith(QString());
    showWindow(w);
    QSlider *slider = w.leftPane->sliderPhotoScale;
    QCOMPARE(slider->value(), 249);

    const auto opened = answerFileDialog(project);
    click(w.bottomPane->prjPane->btnOpen);
    QVERIFY(*opened);
    RdPageItm *page = w.doc->paper->pageItems.first();
    QVERIFY(qAbs(page->scale - 0.256) < 1e-6);
    QCOMPARE(slider->value(), 63);
    // A nudge starts from the photo's scale (it used to jump to 1.0).
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(slider->value(), 64);
    QVERIFY(qAbs(page->scale - TBLeftCtrlPane::sliderToScale(64)) < 1e-9);

    // Zooming further out than the frame allows: the photo keeps its smallest scale and
    // the slider shows it instead of a scale the photo does not have.
    QTest::keyClick(slider, Qt::Key_Home);
    QVERIFY(page->scale > TBLeftCtrlPane::sliderToScale(0));
    QCOMPARE(slider->value(), TBLeftCtrlPane::scaleToSlider(page->scale));

    // A placed photo starts fitted to the frame's windows, whatever the scale was, and the
    // slider shows the fitted scale.
    page->scale = 0.5;
    const auto chosen = answerFileDialog(photos);
    click(w.leftPane->btnPhoto);
    QVERIFY(*chosen);
    pickThumbnail(w.centPane->photoView, QStringLiteral("tower.png"));
    QCOMPARE(page->imagePath, QStringLiteral("prj/tower.png"));
    QVERIFY(page->scale != 0.5);
    QCOMPARE(slider->value(), TBLeftCtrlPane::scaleToSlider(page->scale));
}

void TestWorkflow::noPictureRefused()
{
    Tamble w;
    // A photo at a zoom of the user's own: a refused picture must not leave it refitted.
    w.startWith(savedDesign(QStringLiteral("with-photo-zoomed.tb"), 0, 1, 0.7));
    showWindow(w);
    const DesignRecord before = DesignRecord::of(w.doc);
    const QStringList filesBefore = projectFiles();
    QVERIFY(!before.imagePath.isEmpty());
    QVERIFY(qAbs(before.scale - 0.7) < 1e-6);

    struct Refusal
    {
        QString name;
        QString reason;
        // Refused on its header, before the canvas tried it: the grid stays.
        bool onHeader;
    };
    const Refusal refusals[] = {
        {QStringLiteral("notes.jpg"), QStringLiteral("cannot be read"), true},
        {QStringLiteral("empty.jpg"), QStringLiteral("cannot be read"), true},
        {QStringLiteral("huge.png"), QStringLiteral("too large"), true},
        {QStringLiteral("cut.bmp"), QStringLiteral("cannot be read"), false},
    };
    for (const auto &[bad, reason, onHeader] : refusals) {
        const auto again = answerFileDialog(photos);
        click(w.leftPane->btnPhoto);
        QVERIFY(*again);
        pickThumbnail(w.centPane->photoView, bad);
        const DesignRecord after = DesignRecord::of(w.doc);
        QCOMPARE(after.imagePath, before.imagePath);
        QCOMPARE(after.left, before.left);
        QCOMPARE(after.top, before.top);
        QCOMPARE(after.scale, before.scale);
        QCOMPARE(after.rotate, before.rotate);
        QCOMPARE(projectFiles(), filesBefore);
        QVERIFY(!w.doc->paper->pageItems.first()->viewItem->photoImage.isNull());
        QVERIFY(w.ui.statusBar->currentMessage().contains(bad));
        QVERIFY2(w.ui.statusBar->currentMessage().contains(reason),
                 qPrintable(w.ui.statusBar->currentMessage()));
        // The grid stays for another choice, and the cell says it cannot read the file.
        QCOMPARE(w.centPane->photoView->isVisible(), onHeader);
        const QImage face = findThumbnail(w.centPane->photoView, bad)->pixmap().toImage();
        int marked = 0;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x)
                marked += face.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        }
        QVERIFY2(marked > face.width() * face.height() / 50, "the cell is blank");
    }
    QVERIFY(!w.isDesignChanged());
    shoot(&w, QStringLiteral("refused-not-a-picture"));
}

void TestWorkflow::uncopiablePhotoRefused()
{
    Tamble w;
    w.startWith(QString());
    showWindow(w);
    const auto chosen = answerFileDialog(photos);
    click(w.leftPane->btnPhoto);
    QVERIFY(*chosen);
    QTRY_VERIFY_WITH_TIMEOUT(findThumbnail(w.centPane->photoView, "beach.jpg"), 20000);
    const QStringList filesBefore = projectFiles();
    QString said;
    const auto told = answerMessage(QMessageBox::Ok, &said, QStringLiteral("message-not-copied"));
    {
        // The disk is full: no copy of the photo can be written.
        FileSizeLimit full(512);
        pickThumbnail(w.centPane->photoView, QStringLiteral("beach.jpg"));
    }
    QVERIFY(*told);
    QVERIFY(said.contains(QStringLiteral("beach.jpg")));
    QVERIFY(said.contains(QStringLiteral("unchanged")));
    QVERIFY(w.doc->paper->pageItems.first()->imagePath.isEmpty());
    QCOMPARE(projectFiles(), filesBefore);
    QVERIFY(!w.isDesignChanged());
}

void TestWorkflow::closingAsks()
{
    {
        // Nothing changed: closing asks nothing.
        Tamble w;
        w.startWith(QString());
        showWindow(w);
        click(w.titleBar->btnClose);
        QVERIFY(!w.isVisible());
    }
    {
        // Merely selecting a caption of an opened design changes nothing.
        Tamble w;
        w.startWith(savedDesign(QStringLiteral("caption.tb"), 0, 2, 1.0,
                                QStringLiteral("<p>Welcome home</p>")));
        showWindow(w);
        TextViewItem *item = w.doc->paper->textItems.first()->viewItem;
        click(w.centPane->editView->viewport(),
              onView(w, item->mapToScene(item->contentRect.center())));
        QVERIFY(w.bottomPane->textEditor);
        clickAwayFromPaper(w);
        QVERIFY(!w.isDesignChanged());
        click(w.titleBar->btnClose);
        QVERIFY(!w.isVisible());
    }

    Tamble w;
    w.startWith(QString());
    showWindow(w);
    click(w.leftPane->btnHeart);
    pickThumbnail(w.centPane->templateView,
                  QFileInfo(templatePath(0, QStringLiteral("heart"))).fileName());
    QVERIFY(w.isDesignChanged());

    QString question;
    auto answered = answerMessage(QMessageBox::Cancel, &question, QStringLiteral("message-close"));
    click(w.titleBar->btnClose);
    QVERIFY(*answered);
    QVERIFY(w.isVisible());
    QVERIFY(question.contains(QStringLiteral("save")));

    // Save, then the save dialog cancelled: the window stays.
    answered = answerMessage(QMessageBox::Save);
    auto named = answerFileDialog(QString());
    click(w.titleBar->btnClose);
    QVERIFY(*answered && *named);
    QVERIFY(w.isVisible());
    QVERIFY(w.isDesignChanged());

    // Save with a name: written, then closed.
    const QString project = at(QStringLiteral("closing.tb"));
    answered = answerMessage(QMessageBox::Save);
    named = answerFileDialog(project);
    click(w.titleBar->btnClose);
    QVERIFY(*answered && *named);
    QVERIFY(!w.isVisible());
    Tamble check;
    QVERIFY(check.openProject(project));
    QCOMPARE(check.doc->frameStyle, 2);

    // Discard closes without writing.
    Tamble other;
    other.startWith(QString());
    showWindow(other);
    click(other.leftPane->btnStar);
    answered = answerMessage(QMessageBox::Discard);
    click(other.titleBar->btnClose);
    QVERIFY(*answered);
    QVERIFY(!other.isVisible());
    QVERIFY(QFile::exists(QStringLiteral("appcfg.xml")));
}

void TestWorkflow::openingAsks()
{
    const QString project = savedDesign(QStringLiteral("to-open.tb"), 1, 3);
    Tamble w;
    w.startWith(QString());
    showWindow(w);
    click(w.leftPane->btnHeart);
    pickThumbnail(w.centPane->templateView,
                  QFileInfo(templatePath(0, QStringLiteral("heart"))).fileName());
    const QString framePath = w.doc->paper->pageItems.first()->framePath;

    // Cancel: no open dialog, the design stays.
    auto answered = answerMessage(QMessageBox::Cancel);
    auto opened = answerFileDialog(project);
    click(w.bottomPane->prjPane->btnOpen);
    QVERIFY(*answered);
    QVERIFY(!*opened);
    answers = std::make_unique<QObject>();
    QCOMPARE(w.doc->paper->pageItems.first()->framePath, framePath);

    // Discard: the other design replaces it.
    answered = answerMessage(QMessageBox::Discard);
    opened = answerFileDialog(project);
    click(w.bottomPane->prjPane->btnOpen);
    QVERIFY(*answered && *opened);
    QCOMPARE(w.doc->frameStyle, 3);
    QCOMPARE(w.projectPath, project);
    QVERIFY(!w.isDesignChanged());
}

void TestWorkflow::failuresSpeak()
{
    const QString project = savedDesign(QStringLiteral("kept.tb"), 0, 1);
    const QByteArray kept = readFile(project);
    Tamble w;
    w.startWith(QString());
    showWindow(w);
    QVERIFY(w.openDesignFile(project));
    click(w.leftPane->btnRotateR);
    QVERIFY(w.isDesignChanged());

    // The disk is full: the save writes nothing, says so, and the old file stays.
    QString said;
    auto told = answerMessage(QMessageBox::Ok, &said, QStringLiteral("message-save-failed"));
    {
        FileSizeLimit full(4096);
        click(w.bottomPane->prjPane->btnSave);
    }
    QVERIFY(*told);
    QVERIFY(said.contains(QStringLiteral("kept.tb")));
    QVERIFY(said.contains(QStringLiteral("unchanged")));
    QCOMPARE(readFile(project), kept);
    QVERIFY(w.isDesignChanged());
    // The next Save asks where, so that another place can be chosen.
    QVERIFY(w.projectPath.isEmpty());

    const QString fresh = at(QStringLiteral("fresh.tb"));
    told = answerMessage(QMessageBox::Ok);
    auto named = answerFileDialog(fresh);
    {
        FileSizeLimit full(4096);
        click(w.bottomPane->prjPane->btnSave);
    }
    QVERIFY(*named && *told);
    QVERIFY(w.projectPath.isEmpty());
    QVERIFY(!QFile::exists(fresh));

    // A file that is no project: said so, and the design and its folder stay.
    const QString junk = at(QStringLiteral("shopping.tb"));
    QVERIFY(writeFile(junk, "balloons, ribbon, helium\n"));
    const DesignRecord before = DesignRecord::of(w.doc);
    const QStringList filesBefore = projectFiles();
    answers = std::make_unique<QObject>();
    // The question about the changed design comes first, then the failure.
    auto discarded = answerMessage(QMessageBox::Discard, nullptr, {}, QMessageBox::Question);
    auto opened = answerFileDialog(junk);
    QString failed;
    told = answerMessage(QMessageBox::Ok, &failed, QStringLiteral("message-open-failed"),
                         QMessageBox::Warning);
    click(w.bottomPane->prjPane->btnOpen);
    QVERIFY(*discarded && *opened && *told);
    QVERIFY(failed.contains(QStringLiteral("shopping.tb")));
    QVERIFY(failed.contains(QStringLiteral("unchanged")));
    const DesignRecord after = DesignRecord::of(w.doc);
    QCOMPARE(after.rotate, before.rotate);
    QCOMPARE(after.imagePath, before.imagePath);
    QCOMPARE(projectFiles(), filesBefore);
    QCOMPARE(w.projectPath, QString());

    // Started with such a file: a new design, and the user hears why once the window shows.
    QString atStart;
    const auto startTold = answerMessage(QMessageBox::Ok, &atStart);
    Tamble started;
    started.startWith(junk);
    showWindow(started, false);
    QTRY_VERIFY(*startTold);
    QVERIFY(atStart.contains(QStringLiteral("shopping.tb")));
    QVERIFY(atStart.contains(QStringLiteral("new design")));
    QCOMPARE(started.doc->frameStyle, 0);
}

void TestWorkflow::backToDesign()
{
    Tamble w;
    w.startWith(savedDesign(QStringLiteral("back.tb"), 0, 1));
    showWindow(w);
    QVERIFY(!w.centPane->backButton->isVisible());
    const DesignRecord before = DesignRecord::of(w.doc);

    // Looking at other sizes and styles, then Escape: the design as it was.
    click(w.leftPane->btnA3Paper);
    click(w.leftPane->btnStar);
    QVERIFY(w.centPane->templateView->isVisible());
    QVERIFY(w.centPane->backButton->isVisible());
    QVERIFY(!w.centPane->backButton->geometry().intersects(w.centPane->templateView->geometry()));
    QTRY_COMPARE_WITH_TIMEOUT(w.centPane->templateView->items.size(), 6, 20000);
    shoot(&w, QStringLiteral("back-button-over-templates"));
    QTest::keyClick(w.centPane->templateView, Qt::Key_Escape);
    // A button's shortcut shows the button pressed for a moment before it acts.
    QTRY_VERIFY(w.centPane->editView->isVisible());
    QVERIFY(!w.centPane->backButton->isVisible());
    QCOMPARE(w.doc->paperSize, before.paperSize);
    QCOMPARE(w.doc->frameStyle, before.frameStyle);
    QVERIFY(w.leftPane->btnA4Paper->isChecked());
    QVERIFY(w.leftPane->btnBall->isChecked());
    QVERIFY(!w.isDesignChanged());

    // From the photo grid with the back button.
    const auto chosen = answerFileDialog(photos);
    click(w.leftPane->btnPhoto);
    QVERIFY(*chosen);
    QVERIFY(w.centPane->photoView->isVisible());
    click(w.centPane->backButton);
    QVERIFY(w.centPane->editView->isVisible());
    QCOMPARE(DesignRecord::of(w.doc).imagePath, before.imagePath);
    QVERIFY(!w.isDesignChanged());

    // A size chosen and then a template picked stays chosen.
    click(w.leftPane->btnA3Paper);
    pickThumbnail(w.centPane->templateView,
                  QFileInfo(templatePath(1, QStringLiteral("ball"))).fileName());
    QCOMPARE(w.doc->paperSize, 1);
    QVERIFY(w.isDesignChanged());
}

void TestWorkflow::dialogFolders()
{
    const QString pictures = QDir(home).filePath(QStringLiteral("Pictures"));
    const QString documents = QDir(home).filePath(QStringLiteral("Documents"));
    QDir(pictures).removeRecursively();
    QDir(documents).removeRecursively();

    Tamble w;
    w.startWith(QString());
    showWindow(w);
    QString startedIn;
    const auto openPhotoDialog = [&] {
        const auto cancelled = answerFileDialog(QString(), &startedIn);
        click(w.leftPane->btnPhoto);
        QVERIFY(*cancelled);
    };
    const auto openOpenDialog = [&] {
        const auto cancelled = answerFileDialog(QString(), &startedIn);
        click(w.bottomPane->prjPane->btnOpen);
        QVERIFY(*cancelled);
    };
    const auto canonical = [](const QString &dir) { return QFileInfo(dir).canonicalFilePath(); };

    // Neither Pictures nor Documents: home.
    openPhotoDialog();
    QCOMPARE(canonical(startedIn), canonical(home));
    openOpenDialog();
    QCOMPARE(canonical(startedIn), canonical(home));

    QVERIFY(QDir().mkpath(pictures));
    QVERIFY(QDir().mkpath(documents));
    openPhotoDialog();
    QCOMPARE(canonical(startedIn), canonical(pictures));
    openOpenDialog();
    QCOMPARE(canonical(startedIn), canonical(documents));

    // The last photo folder, which the configuration remembers.
    w.appCfg.setLastPictureViewFolder(photos);
    openPhotoDialog();
    QCOMPARE(canonical(startedIn), canonical(photos));

    // After a project was opened, Open and Save start in its folder.
    QVERIFY(QDir().mkpath(at(QStringLiteral("somewhere"))));
    const QString project = savedDesign(QStringLiteral("somewhere/folder.tb"));
    QVERIFY(w.openDesignFile(project));
    openOpenDialog();
    QCOMPARE(canonical(startedIn), canonical(at(QStringLiteral("somewhere"))));
    w.projectPath.clear();
    const auto cancelled = answerFileDialog(QString(), &startedIn);
    click(w.bottomPane->prjPane->btnSave);
    QVERIFY(*cancelled);
    QCOMPARE(canonical(startedIn), canonical(at(QStringLiteral("somewhere"))));
}

QTEST_MAIN(TestWorkflow)
#include "tst_workflow.moc"
