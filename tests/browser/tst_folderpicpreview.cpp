/*
 * Writes pictures into temporary folders, lets the view scan them and compares the resulting cells
 * with what the files hold. A test usually creates its files, calls loadFolder and then settle,
 * which turns the event loop until the scan's future has finished and the queue guarded by
 * current->mutex has been drained into the grid; items and captions are complete from then on. The
 * embedded thumbnail and the full picture have different colours, so the centre pixel of a cell
 * tells which one was decoded. The last test leaves out the scan and fills that queue by hand from
 * two threads.
 */
#include "FolderPicPreview.h"
#include "PhotoFixtures.h"
#include "PictureViewItm.h"
#include "ScanState.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGraphicsTextItem>
#include <QImageReader>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentRun>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

using Files = QList<QPair<QString, int>>;

// Red and blue lie far enough apart to survive JPEG loss. With the tolerance in near(), a red
// channel of 177 to 223 counts as ThumbColour, while PhotoColour has a red of 30.
const QColor ThumbColour(200, 30, 30);
const QColor PhotoColour(30, 30, 200);

// Returns the captions in grid order as they are displayed. The view elides names too wide for
// their cell, so these tests use short ones that compare equal to the file name.
QStringList captionsOf(const PictureView &view)
{
    QStringList out;
    for (const QGraphicsTextItem *c : view.captions)
        out.append(c->toPlainText());
    return out;
}

// Waits until the scan has ended and everything it queued is in the grid.
bool settle(FolderPicPreview &view)
{
    // qWaitFor keeps the event loop running between checks, which the GUI thread needs to move
    // queued pictures into the grid. A blocking wait on the future would leave the queue full. The
    // result is false after 20 seconds, so callers have to check it.
    return QTest::qWaitFor(
        [&] {
            // The future is checked before the queue. Once the scan has finished it adds nothing
            // more, so an empty queue is final; checked the other way round, a picture could be
            // queued between the two looks.
            if (!view.scan.isFinished())
                return false;
            QMutexLocker lock(&view.current->mutex);
            return view.current->pending.isEmpty();
        },
        20000);
}

// The content is no picture in any format. That is enough where listing and order are tested,
// because a file that cannot be decoded still gets its cell and caption.
bool writeSized(const QString &path, int size)
{
    return PhotoFixtures::write(path, QByteArray(size, 'x'));
}

// Names, sizes and modification times of everything under a folder.
QStringList snapshot(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // The modification time in milliseconds is part of the entry, so a file rewritten with the
        // same bytes still shows up as a change.
        out.append(QStringLiteral("%1 %2 %3")
                       .arg(info.filePath())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch()));
    }
    // QDirIterator promises no order, so the entries are sorted to make two snapshots of an
    // unchanged folder compare equal.
    out.sort();
    return out;
}

// The full picture is 400x300 in PhotoColour and the embedded one 160x120 in the given colour.
// Both have the same 4:3 shape, so the colour, not the size of the cell's picture, shows which was
// used.
QByteArray photoWithThumbnail(const QColor &thumb)
{
    return PhotoFixtures::withExifThumbnail(
        PhotoFixtures::encode(PhotoFixtures::filled({400, 300}, PhotoColour), "JPEG", 85),
        PhotoFixtures::filled({160, 120}, thumb));
}

// Compares each channel by itself and allows a difference of up to 23, since JPEG coding and
// scaling shift flat colours slightly.
bool near(QRgb a, const QColor &b)
{
    return qAbs(qRed(a) - b.red()) < 24 && qAbs(qGreen(a) - b.green()) < 24 &&
           qAbs(qBlue(a) - b.blue()) < 24;
}

// Whether this process has the file open, as a decoder reading it has.
bool openHere(const QString &path)
{
    // The links under /proc/self/fd point to resolved paths, so the wanted path is made canonical
    // first. A temporary folder reached through a symbolic link would otherwise never match.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    // Where /proc does not exist the list is empty and the answer is false, so a caller waiting
    // for true runs into its timeout.
    for (const QString &fd : descriptors.entryList(QDir::AllEntries | QDir::System)) {
        if (QFile::symLinkTarget(descriptors.filePath(fd)) == wanted)
            return true;
    }
    return false;
}

// Samples the composed face, not the thumbnail: a 120x122 face is read at (60, 61). The thumbnail
// is centred in the face, so this point lies on it whenever there is one.
QRgb centreOf(const PictureViewItm *item)
{
    const QImage face = item->pixmap().toImage();
    return face.pixel(face.width() / 2, face.height() / 2);
}

// The "cannot read" mark: the crossed-out picture in the middle of the card.
bool showsUnreadableMark(const PictureViewItm *item)
{
    const QImage face = item->pixmap().toImage();
    int crossed = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const QColor c = face.pixelColor(x, y);
            crossed += c.red() > 150 && c.green() < 120 && c.blue() < 120 ? 1 : 0;
        }
    }
    // A blank white card fails both conditions. A ThumbColour picture meets both, since its red of
    // 200 is above 150 and its other channels are below 120, so the caller also checks that the
    // item's source is null.
    return centreOf(item) != qRgb(255, 255, 255) && crossed > 20;
}

} // namespace

// The folder scan: which files, in which order, with which thumbnails; bad files; a new
// folder replacing a running scan; and that nothing is ever written.
class TestFolderPicPreview : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first and then runs the test once for each row
    // it added. The two are paired by name alone, so they have to be renamed together.
    void listingOrder_data();
    void listingOrder();
    void thumbnailsInGrid();
    void badFilesGetCannotReadCells_data();
    void badFilesGetCannotReadCells();
    void secondFolderReplacesRunningScan_data();
    void secondFolderReplacesRunningScan();
    void twoViewsWithTheSameNames();
    void nothingIsWritten();
    void emptyOrMissingFolder_data();
    void emptyOrMissingFolder();
    void leavingAScanDoesNotWaitForItsDecode_data();
    void leavingAScanDoesNotWaitForItsDecode();
    void longQueueKeepsItsOrder();
};

void TestFolderPicPreview::listingOrder_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("order");

    // Smaller files come first. The two files of 5000 bytes tie and are then ordered by descending
    // name, which puts c.gif before b.jpg.
    QTest::newRow("size first") << Files{{"a.png", 10000}, {"b.jpg", 5000}, {"c.gif", 5000}}
                                << QStringList{"c.gif", "b.jpg", "a.png"};
    // With equal sizes only the name decides. Lower-case letters have higher character codes than
    // capitals, so in descending order b and a come before C and B.
    QTest::newRow("names descending, case-sensitive")
        << Files{{"C.png", 100}, {"a.png", 100}, {"b.png", 100}, {"B.png", 100}}
        << QStringList{"b.png", "a.png", "C.png", "B.png"};
    // Each accepted file has its own size, so the order is fixed by size alone. The rest are left
    // out because they are hidden or because their last extension is not a picture's.
    QTest::newRow("filters ignore case, others left out")
        << Files{{"x.PNG", 30}, {"y.JpEg", 20},     {"z.BMP", 10},    {"notes.txt", 5},
                 {"w.GIF", 40}, {".hidden.jpg", 1}, {"v.jpg.bak", 1}, {"u.heic.txt", 1}}
        << QStringList{"z.BMP", "y.JpEg", "x.PNG", "w.GIF"};
    QTest::newRow("phone and web kinds in any case")
        << Files{{"a.HEIC", 50}, {"b.heif", 49}, {"c.Avif", 48}, {"d.WEBP", 47},
                 {"e.tif", 46},  {"f.TIFF", 45}, {"g.HIF", 44},  {"h.jpe", 43}}
        << QStringList{"h.jpe", "g.HIF", "f.TIFF", "e.tif", "d.WEBP", "c.Avif", "b.heif", "a.HEIC"};
}

void TestFolderPicPreview::listingOrder()
{
    QFETCH(Files, files);
    QFETCH(QStringList, order);

    QTemporaryDir dir;
    for (const auto &f : files)
        QVERIFY(writeSized(dir.filePath(f.first), f.second));
    // A folder whose name looks like a picture must not be listed. It is in no row's expected
    // order, so listing it would fail the comparisons below.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")));

    QStringList listed;
    for (const QFileInfo &info : FolderPicPreview::listPictures(dir.path()))
        listed.append(info.fileName());
    QCOMPARE(listed, order);

    FolderPicPreview view;
    view.resize(600, 500);
    // The same order has to come out of the whole path through scan, queue and grid, not just out
    // of the listing function.
    view.loadFolder(dir.path());
    QVERIFY(settle(view));
    QCOMPARE(captionsOf(view), order);
    for (int k = 0; k < order.size(); ++k)
        QCOMPARE(view.items.at(k)->path, dir.path() + QLatin1Char('/') + order.at(k));
}

void TestFolderPicPreview::thumbnailsInGrid()
{
    QTemporaryDir dir;
    // A.JPG and a.jpg show their EXIF thumbnails (red), a.Jpg and a.jpeg are decoded whole
    // (blue); sizes differ so that the order is known.
    const QByteArray photo = photoWithThumbnail(ThumbColour);
    // Appending i zero bytes after the end of the JPEG stream makes each file one byte larger than
    // the one before without changing its picture, so the listing order equals the order of this
    // list.
    const QStringList names{"A.JPG", "a.jpg", "a.Jpg", "a.jpeg"};
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(PhotoFixtures::write(dir.filePath(names.at(i)), photo + QByteArray(i, '\0')));

    FolderPicPreview view;
    view.resize(600, 500);
    view.loadFolder(dir.path());
    QVERIFY(settle(view));
    QCOMPARE(captionsOf(view), names);
    const QList<QColor> colours{ThumbColour, ThumbColour, PhotoColour, PhotoColour};
    for (int k = 0; k < names.size(); ++k) {
        // 120x90 from the scan, 109x82 in the cell; the face the scan composed is the face
        // the item composes.
        const PictureViewItm *item = view.items.at(k);
        QCOMPARE(item->source.size(), QSize(109, 82));
        // A pixmap may come back in another pixel format than the composed image, and images of
        // different formats do not compare equal, so it is converted first.
        QCOMPARE(item->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 PictureViewItm::composeFace(item->source.toImage(), 120, 122, 10, 10, false));
        QVERIFY2(near(centreOf(view.items.at(k)), colours.at(k)), qPrintable(names.at(k)));
    }
}

void TestFolderPicPreview::badFilesGetCannotReadCells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("unreadable");

    // The noise of photoLike keeps the encoded picture large, so the cuts below remove nearly all
    // of its data.
    const QByteArray jpeg =
        PhotoFixtures::encode(PhotoFixtures::photoLike({320, 240}, 7), "JPEG", 90);
    QTest::newRow("text named .jpg") << "notes.jpg" << QByteArray(300, 'n') << false;
    QTest::newRow("text named .png") << "notes.png" << QByteArray(300, 'n') << false;
    QTest::newRow("zero bytes") << "empty.gif" << QByteArray() << false;
    QTest::newRow("JPEG cut in its header") << "cut.jpg" << jpeg.left(120) << false;
    QTest::newRow("PNG cut short")
        << "cut.png"
        << PhotoFixtures::encode(PhotoFixtures::photoLike({320, 240}, 8), "PNG").left(200) << false;
    QTest::newRow("EXIF thumbnail cut off")
        << "trunc.jpg" << photoWithThumbnail(ThumbColour).left(400) << false;
    QTest::newRow("unreadable") << "locked.jpg" << jpeg << true;
}

void TestFolderPicPreview::badFilesGetCannotReadCells()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, unreadable);

    QTemporaryDir dir;
    const QString bad = dir.filePath(name);
    QVERIFY(PhotoFixtures::write(bad, bytes));
    if (unreadable) {
        // Without read permission the file is still listed with its name and size, but cannot be
        // opened. Root ignores permission bits, so the probe below skips the row in that case.
        QVERIFY(QFile::setPermissions(bad, QFileDevice::WriteOwner));
        QFile probe(bad);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("Running with rights that read any file (root)");
    }
    // Good pictures on both sides of the bad one in the listing order.
    QVERIFY(
        PhotoFixtures::write(dir.filePath(QStringLiteral("small.png")),
                             PhotoFixtures::encode(PhotoFixtures::filled({4, 3}, Qt::red), "PNG")));
    QVERIFY(PhotoFixtures::write(dir.filePath(QStringLiteral("zlarge.jpg")),
                                 photoWithThumbnail(ThumbColour) + QByteArray(100000, '\0')));

    FolderPicPreview view;
    view.resize(600, 500);
    view.loadFolder(dir.path());
    QVERIFY(settle(view));
    // A zero-byte file is the smallest of all and comes first.
    const int at = bytes.isEmpty() ? 0 : 1;
    // The list starts with the good files by size and the bad one is inserted at its place. The
    // 100000 bytes appended to zlarge.jpg keep it last in each row.
    QStringList expected{"small.png", "zlarge.jpg"};
    expected.insert(at, name);
    QCOMPARE(captionsOf(view), expected);
    QVERIFY(view.items.at(at)->source.isNull());
    QVERIFY(showsUnreadableMark(view.items.at(at)));
    // With the bad file at 0 or 1, index 1 - at is the other of the two front cells, which is
    // small.png. Index 2 is zlarge.jpg in both cases.
    QVERIFY(!view.items.at(1 - at)->source.isNull());
    QVERIFY(near(centreOf(view.items.at(2)), ThumbColour));
}

void TestFolderPicPreview::secondFolderReplacesRunningScan_data()
{
    QTest::addColumn<bool>("afterFirstThumbnail");
    QTest::newRow("at once") << false;
    QTest::newRow("after the first thumbnail arrived") << true;
}

void TestFolderPicPreview::secondFolderReplacesRunningScan()
{
    QFETCH(bool, afterFirstThumbnail);

    // Folder one: enough whole decodes to be still running when folder two is chosen.
    QTemporaryDir one;
    const QByteArray slow = PhotoFixtures::encode(PhotoFixtures::photoLike({1600, 1200}, 3), "PNG");
    for (int i = 0; i < 40; ++i)
        QVERIFY(PhotoFixtures::write(one.filePath(QStringLiteral("one%1.png").arg(i)), slow));
    QTemporaryDir two;
    for (int i = 0; i < 5; ++i)
        QVERIFY(PhotoFixtures::write(two.filePath(QStringLiteral("two%1.jpg").arg(i)),
                                     photoWithThumbnail(ThumbColour)));

    FolderPicPreview view;
    view.resize(600, 500);
    view.loadFolder(one.path());
    if (afterFirstThumbnail)
        QTRY_VERIFY(!view.items.isEmpty());
    // Without a scan still running here there would be nothing to replace and the checks below
    // would pass without testing anything.
    QVERIFY(view.scan.isRunning());
    view.loadFolder(two.path());
    QVERIFY(settle(view));
    // The extra turns of the event loop give a late delivery from the first scan the chance to
    // reach the grid, where the count and the paths would reveal it.
    QTest::qWait(100);
    QCOMPARE(view.items.size(), 5);
    for (const PictureViewItm *item : view.items)
        QVERIFY2(item->path.startsWith(two.path()), qPrintable(item->path));
}

void TestFolderPicPreview::twoViewsWithTheSameNames()
{
    // Both views scan at the same time a photo named a.jpg with a different thumbnail.
    QTemporaryDir red;
    QTemporaryDir green;
    const QColor greenColour(30, 190, 30);
    for (int i = 0; i < 20; ++i) {
        const QString name = QStringLiteral("a%1.jpg").arg(i);
        QVERIFY(PhotoFixtures::write(red.filePath(name), photoWithThumbnail(ThumbColour)));
        QVERIFY(PhotoFixtures::write(green.filePath(name), photoWithThumbnail(greenColour)));
    }
    FolderPicPreview photos;
    FolderPicPreview templates;
    templates.setThumbSize(220, 235);
    photos.resize(600, 500);
    templates.resize(600, 500);
    // Both scans are started before either is waited for, so they can overlap. The file names are
    // the same in both folders, and anything shared by name alone would mix the colours.
    photos.loadFolder(red.path());
    templates.loadFolder(green.path());
    QVERIFY(settle(photos));
    QVERIFY(settle(templates));
    QCOMPARE(photos.items.size(), 20);
    QCOMPARE(templates.items.size(), 20);
    for (int k = 0; k < 20; ++k) {
        QVERIFY(near(centreOf(photos.items.at(k)), ThumbColour));
        QVERIFY(near(centreOf(templates.items.at(k)), greenColour));
        // 160x120 scaled into 220x235 gives 220x165, then 209x157 in the cell.
        QCOMPARE(templates.items.at(k)->source.size(), QSize(209, 157));
    }
}

void TestFolderPicPreview::nothingIsWritten()
{
    QTemporaryDir photos;
    QTemporaryDir work;
    QTemporaryDir temp;
    for (const QString &name : {"a.jpg", "b.JPG", "c.png", "d.jpeg"})
        QVERIFY(PhotoFixtures::write(photos.filePath(name), photoWithThumbnail(ThumbColour)));
    // A user's file with the name the old temporary file would have had.
    QVERIFY(PhotoFixtures::write(work.filePath(QStringLiteral("a.jpg.thumb")), "mine"));

    // The current folder and TMPDIR belong to the whole process. They are redirected to watched
    // folders, so that a file written by relative name or as a temporary file would land in a
    // snapshot.
    const QString previous = QDir::currentPath();
    const QByteArray previousTemp = qgetenv("TMPDIR");
    QVERIFY(QDir::setCurrent(work.path()));
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const QStringList photosBefore = snapshot(photos.path());
    const QStringList workBefore = snapshot(work.path());

    FolderPicPreview view;
    view.resize(600, 500);
    view.loadFolder(photos.path());
    // The result is kept and checked only after the restore below, because a failing QVERIFY
    // returns from the function at once and would leave later tests with the redirected folders.
    const bool settled = settle(view);

    QDir::setCurrent(previous);
    // A variable that was not set differs from one set to an empty value: qgetenv returns a null
    // array for the first, and it has to be unset again.
    if (previousTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previousTemp);
    QVERIFY(settled);
    QCOMPARE(view.items.size(), 4);
    QCOMPARE(snapshot(photos.path()), photosBefore);
    QCOMPARE(snapshot(work.path()), workBefore);
    QCOMPARE(snapshot(temp.path()), QStringList());
    QFile mine(work.filePath(QStringLiteral("a.jpg.thumb")));
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("mine"));
}

void TestFolderPicPreview::emptyOrMissingFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("empty path") << QString();
    QTest::newRow("missing folder") << QStringLiteral("/nonexistent/tamble/photos");
}

void TestFolderPicPreview::emptyOrMissingFolder()
{
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QVERIFY(PhotoFixtures::write(dir.filePath(QStringLiteral("a.jpg")),
                                 photoWithThumbnail(ThumbColour)));
    FolderPicPreview view;
    view.resize(600, 500);
    view.loadFolder(dir.path());
    QVERIFY(settle(view));
    // The grid has to hold a picture first, so that the second load shows that an unusable folder
    // clears the old cells.
    QCOMPARE(view.items.size(), 1);

    view.loadFolder(folder);
    QVERIFY(settle(view));
    QVERIFY(view.items.isEmpty());
    QCOMPARE(view.scene->sceneRect(), QRectF(0, 0, 600, 500));
}

void TestFolderPicPreview::leavingAScanDoesNotWaitForItsDecode_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("another folder chosen") << false;
    QTest::newRow("view destroyed") << true;
}

void TestFolderPicPreview::leavingAScanDoesNotWaitForItsDecode()
{
    QFETCH(bool, destroy);
    const int limit = QImageReader::allocationLimit();
    // The limit is in megabytes and counts at least four bytes a pixel: 10000 x 10000 pixels need
    // about 381 MB, more than Qt 6 allows by default. It applies to the whole process, so the
    // guard restores it on failure too.
    QImageReader::setAllocationLimit(1024);
    const auto restore = qScopeGuard([limit] { QImageReader::setAllocationLimit(limit); });

    // Folder one: a picture of 100 megapixels, whose decoding takes a while, and more
    // pictures after it.
    QTemporaryDir one;
    const QString big = one.filePath(QStringLiteral("big.png"));
    const QByteArray black = PhotoFixtures::blackPng({10000, 10000});
    QVERIFY(PhotoFixtures::write(big, black));
    // The appended bytes make these files larger than big.png, so the scan reaches big.png first
    // and has them still ahead when it is left.
    for (int i = 0; i < 3; ++i)
        QVERIFY(PhotoFixtures::write(one.filePath(QStringLiteral("later%1.png").arg(i)),
                                     black + QByteArray(i + 1, '\0')));
    QTemporaryDir two;
    for (int i = 0; i < 3; ++i)
        QVERIFY(PhotoFixtures::write(two.filePath(QStringLiteral("two%1.jpg").arg(i)),
                                     photoWithThumbnail(ThumbColour)));

    auto view = std::make_unique<FolderPicPreview>();
    view->resize(600, 500);
    view->loadFolder(one.path());
    // An open descriptor on big.png shows that the scan has got as far as reading it. Leaving
    // earlier could end the scan before any decoding starts.
    QVERIFY(QTest::qWaitFor([&] { return openHere(big); }, 20000));
    // A copy of a QFuture shares its state, so the first scan can still be followed after the view
    // has been destroyed or has put another future in its place.
    const QFuture<void> first = view->scan;
    if (destroy)
        view.reset();
    else
        view->loadFolder(two.path());
    // Back here while the first scan is still decoding: nothing waited for it.
    QVERIFY(!first.isFinished());

    // It ends by itself, and nothing of folder one reaches the grid of folder two.
    QVERIFY(QTest::qWaitFor([&] { return first.isFinished(); }, 30000));
    if (destroy) {
        // Events still on their way from the ended scan get a chance to run, although the view
        // they were meant for is gone.
        QTest::qWait(20);
        return;
    }
    QVERIFY(settle(*view));
    QCOMPARE(captionsOf(*view), (QStringList{"two2.jpg", "two1.jpg", "two0.jpg"}));
}

void TestFolderPicPreview::longQueueKeepsItsOrder()
{
    // More pictures than one turn of the GUI thread inserts, while another thread keeps
    // queueing: what a turn leaves waits at the front of the queue, ahead of the arrivals.
    FolderPicPreview view;
    view.resize(600, 500);
    const QImage image = PhotoFixtures::filled({109, 82}, ThumbColour);
    // Appends one entry under the lock, as the scan does from its thread. The number serves as the
    // caption, so the order in the grid can be read back later.
    const auto queue = [&](int i) {
        QMutexLocker lock(&view.current->mutex);
        view.current->pending.append(
            {QString::number(i), image, QStringLiteral("/p/%1").arg(i), {}});
    };
    for (int i = 0; i < 2000; ++i)
        queue(i);
    // Announces all 2000 entries at once, more than one turn takes, so that a remainder is waiting
    // when the other thread starts to append.
    emit view._filefoundsig();
    QFuture<void> arrivals = QtConcurrent::run([&] {
        for (int i = 2000; i < 2400; ++i) {
            queue(i);
            emit view._filefoundsig();
            QThread::usleep(200);
        }
    });
    QTRY_COMPARE_WITH_TIMEOUT(view.items.size(), 2400, 30000);
    // Entry 2399 can reach the grid before the thread has returned from its last emit, so the
    // thread is joined before the view and the captured locals go away.
    arrivals.waitForFinished();
    for (int k = 0; k < 2400; ++k)
        QCOMPARE(view.captions.at(k)->toPlainText(), QString::number(k));
}

// Provides the QApplication that widgets and pixmaps need. The include after it brings in the
// meta-object code of the test class, which is needed here because the class is declared in a
// source file.
QTEST_MAIN(TestFolderPicPreview)
#include "tst_folderpicpreview.moc"
