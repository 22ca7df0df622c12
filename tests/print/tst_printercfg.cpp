// The printer configuration file and the settings block: the file layout, the block round
// trip through a printer, and every kind of damaged or foreign file.

#include "DevModeBlock.h"
#include "PrinterCfg.h"
#include "TbPaths.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Lets a Settings travel in a QVariant, which the settings column of appliedToPrinter_data()
// needs. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(DevModeBlock::Settings)

namespace {

// The value is put in little-endian order first and its memory copied after, so the bytes are the
// same on any host: 1 gives 01 00 00 00 and -5 gives fb ff ff ff.
QByteArray le32(qint32 v)
{
    v = qToLittleEndian(v);
    return QByteArray(reinterpret_cast<const char *>(&v), 4);
}

// A block with fields of several kinds: integers, a flag and a list. The list alternates option
// name and value, so its length must stay even; an odd list is dropped when decoded.
DevModeBlock sampleBlock()
{
    DevModeBlock::Settings s;
    s.pageSizeId = QPageSize::A3;
    s.orientation = QPageLayout::Landscape;
    s.colorMode = QPrinter::GrayScale;
    s.duplex = QPrinter::DuplexLongSide;
    s.copies = 3;
    s.collate = false;
    s.resolution = 600;
    s.paperSource = QPrinter::Manual;
    s.cupsOptions = QStringList{QStringLiteral("MediaType"), QStringLiteral("Glossy")};
    return DevModeBlock::encode(s);
}

// The block's header: magic, version, platform.
QByteArray header(const QByteArray &magic, quint16 version, const QByteArray &platform)
{
    QByteArray out = magic;
    const quint16 v = qToLittleEndian(version);
    out.append(reinterpret_cast<const char *>(&v), 2);
    // One byte holds the length of the platform name that follows. With a magic of four bytes and
    // "windows", the header is 4 + 2 + 1 + 7 = 14 bytes.
    out.append(char(platform.size()));
    out.append(platform);
    return out;
}

// A file that cannot be opened gives a marker text instead of nothing, so a comparison can tell it
// from an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces the whole file, and counts a short write as failure, so a test never goes on with half
// of its input.
bool writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class TestPrinterCfg : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    // The configuration file is looked for in the user directory, so pointing that at the
    // temporary one keeps the tests off the user's real settings.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        TbPaths::setUserDir(dir.path());
    }

    // Qt Test calls this before each test function and each data row, so no row finds the file
    // that an earlier one left.
    void init() { QFile::remove(TbPaths::printerConfigFile()); }

    // The file stores names as Latin-1, one byte a character. The second column is the name
    // expected back: three characters beyond Latin-1 return as three question marks.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("storedName");
        QTest::newRow("plain") << QStringLiteral("tamble-test") << QStringLiteral("tamble-test");
        QTest::newRow("spaces") << QStringLiteral("Office Laser 2")
                                << QStringLiteral("Office Laser 2");
        QTest::newRow("latin-1 letters")
            << QStringLiteral("Büro-Drucker Größe") << QStringLiteral("Büro-Drucker Größe");
        QTest::newRow("outside latin-1 becomes ?")
            << QStringLiteral("Drucker \u6253\u5370\u673a") << QStringLiteral("Drucker ???");
        QTest::newRow("no name") << QString() << QString();
    }
    // Checks the saved file byte by byte before loading it again, so a writer and reader that
    // agree on a wrong layout still fail. For "tamble-test", 11 bytes, the line feed is at 11, the
    // length at 12 to 15 and the block from 16.
    void roundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QString, storedName);
        const DevModeBlock block = sampleBlock();
        QVERIFY(savePrinterCfg(block, name));
        const QByteArray bytes = readAll(TbPaths::printerConfigFile());
        // The file layout: name, line feed, 32-bit little-endian length, the block.
        const QByteArray nameBytes = name.toLatin1();
        QCOMPARE(bytes.left(nameBytes.size()), nameBytes);
        QCOMPARE(bytes.at(nameBytes.size()), '\n');
        QCOMPARE(bytes.mid(nameBytes.size() + 1, 4), le32(block.size()));
        QCOMPARE(bytes.mid(nameBytes.size() + 5), block.bytes());

        DevModeBlock loaded;
        // A value that no row expects: if the load left the name alone, the row without a name
        // would show it.
        QString loadedName = QStringLiteral("stale");
        QVERIFY(loadPrinterCfg(loaded, loadedName));
        QCOMPARE(loadedName, storedName);
        QCOMPARE(loaded.bytes(), block.bytes());
    }

    // Each row is a whole file and the name that must still come out of it. The name is read
    // before the block, so it survives even though the block is refused.
    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        const QByteArray good = sampleBlock().bytes();
        const QByteArray named = QByteArrayLiteral("Laser\n");
        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("name and line feed only") << named << QStringLiteral("Laser");
        // The reader drops the last character of the first line without looking whether it is a
        // line feed, so "Laser" comes back as "Lase".
        QTest::newRow("name without line feed: its last character is taken for it")
            << QByteArrayLiteral("Laser") << QStringLiteral("Lase");
        QTest::newRow("short length field")
            << named + QByteArray(2, '\x10') << QStringLiteral("Laser");
        QTest::newRow("zero length") << named + le32(0) << QStringLiteral("Laser");
        QTest::newRow("negative length") << named + le32(-5) + good << QStringLiteral("Laser");
        QTest::newRow("length beyond the file")
            << named + le32(good.size() + 1) + good << QStringLiteral("Laser");
        QTest::newRow("huge length, small file")
            << named + le32(0x7fffffff) + good << QStringLiteral("Laser");
        // The zeros make the file long enough for the length it states, so this is not another
        // case of a length beyond the file.
        QTest::newRow("length above the cap")
            << named + le32(MaxDevModeBlockSize + 1) + good + QByteArray(MaxDevModeBlockSize, '\0')
            << QStringLiteral("Laser");
        // The length matches the shortened block, so the file's own layout is sound and the
        // missing last byte can only be noticed inside the block.
        QTest::newRow("truncated block")
            << named + le32(good.size() - 1) + good.left(good.size() - 1)
            << QStringLiteral("Laser");
        QTest::newRow("wrong magic")
            << named + le32(good.size()) + "XBDM" + good.mid(4) << QStringLiteral("Laser");
        // What follows the header in a good block. The next two rows put other headers before it,
        // so that only the version or the platform is wrong.
        const QByteArray rest = good.mid(header("TBDM", 1, DevModeBlock::platformTag()).size());
        const QByteArray v2 = header("TBDM", 2, DevModeBlock::platformTag()) + rest;
        QTest::newRow("other version") << named + le32(v2.size()) + v2 << QStringLiteral("Laser");
        const QByteArray windows = header("TBDM", 1, "windows") + rest;
        QTest::newRow("written on another platform")
            << named + le32(windows.size()) + windows << QStringLiteral("Laser");
        // A driver record of the kind the old Windows program stored: not ours.
        QByteArray devmode(220, '\0');
        // The explicit length of 12 takes in the closing zero byte. Twelve bytes replace twelve,
        // so the record keeps its 220 bytes.
        devmode.replace(0, 12, QByteArray("HP LaserJet\0", 12));
        QTest::newRow("windows driver record")
            << named + le32(devmode.size()) + devmode << QStringLiteral("Laser");
        // The stated length counts the three extra bytes, so they reach the decoder, which must
        // refuse a block that goes on after its last field.
        const QByteArray extra = good + QByteArray(3, '\0');
        QTest::newRow("bytes after the fields")
            << named + le32(extra.size()) + extra << QStringLiteral("Laser");
    }
    // Block and name start out filled, so a load that fails without clearing the block, or without
    // setting the name, is caught.
    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QVERIFY(writeRaw(TbPaths::printerConfigFile(), bytes));
        DevModeBlock block = sampleBlock();
        QString loadedName = QStringLiteral("stale");
        QVERIFY(!loadPrinterCfg(block, loadedName));
        QVERIFY(block.isEmpty());
        QCOMPARE(loadedName, name);
        // A printer given what was read keeps its defaults.
        QPrinter printer;
        // Printing to PDF keeps the check independent of the printers installed on the machine.
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QByteArray before = currentDevMode(printer).bytes();
        applyDevMode(printer, block);
        QCOMPARE(currentDevMode(printer).bytes(), before);
    }

    // With no file there is no name to save either, unlike the damaged files, where the name is
    // still given back.
    void noFile()
    {
        DevModeBlock block = sampleBlock();
        QString name = QStringLiteral("stale");
        QVERIFY(!loadPrinterCfg(block, name));
        QVERIFY(name.isEmpty());
        QVERIFY(block.isEmpty());
    }

    // An empty block is a valid thing to save: the printer's name is kept, with a length of zero.
    // Loading then returns false, so a caller has to look at the name even when the load fails.
    void emptyBlockSavedAsZeroLength()
    {
        QVERIFY(savePrinterCfg(DevModeBlock(), QStringLiteral("Laser")));
        QCOMPARE(readAll(TbPaths::printerConfigFile()), QByteArray("Laser\n") + le32(0));
        DevModeBlock block;
        QString name;
        QVERIFY(!loadPrinterCfg(block, name));
        QCOMPARE(name, QStringLiteral("Laser"));
    }

    // Each row is one raw field. Type 1 carries a 4-byte integer, type 2 an 8-byte floating-point
    // number, and type 3 a list: a count, then a length and the bytes for each entry. The casts
    // matter, because Qt Test wants the exact type of the column.
    void fieldsOutOfRangeAreLeftOut_data()
    {
        QTest::addColumn<quint16>("tag");
        QTest::addColumn<quint8>("type");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("orientation 7") << quint16(4) << quint8(1) << le32(7);
        QTest::newRow("copies 0") << quint16(7) << quint8(1) << le32(0);
        QTest::newRow("copies a million") << quint16(7) << quint8(1) << le32(1000000);
        QTest::newRow("page size id beyond the list") << quint16(1) << quint8(1) << le32(5000);
        QTest::newRow("int field of the wrong length")
            << quint16(5) << quint8(1) << QByteArray(2, '\1');
        QTest::newRow("width not a number")
            << quint16(2) << quint8(2) << QByteArray::fromHex("000000000000f87f");
        QTest::newRow("negative width")
            << quint16(2) << quint8(2) << QByteArray::fromHex("000000000000f0bf");
        // One entry of one byte: well formed as a list, but an option name without its value.
        QTest::newRow("odd option list") << quint16(12) << quint8(3) << le32(1) + le32(1) + "a";
        // The first entry claims 100 bytes, while only six are left in the field after that
        // length.
        QTest::newRow("option longer than its field")
            << quint16(12) << quint8(3) << le32(2) + le32(100) + "a" + le32(1) + "b";
        QTest::newRow("unknown tag") << quint16(999) << quint8(1) << le32(1);
    }
    // Builds a block by hand, because encode() would not readily write such fields, and checks
    // that one bad field is left out without costing the rest of the block.
    void fieldsOutOfRangeAreLeftOut()
    {
        QFETCH(quint16, tag);
        QFETCH(quint8, type);
        QFETCH(QByteArray, payload);
        QByteArray block = header("TBDM", 1, DevModeBlock::platformTag());
        // The number of fields follows the header as 16 bits. It must match the calls of field()
        // below, since bytes after the last counted field make the block invalid.
        const quint16 count = qToLittleEndian<quint16>(2);
        block.append(reinterpret_cast<const char *>(&count), 2);
        // A field is a 16-bit tag, an 8-bit type, a 32-bit payload length and the payload, so an
        // integer field takes 2 + 1 + 4 + 4 = 11 bytes.
        const auto field = [&block](quint16 t, quint8 ty, const QByteArray &p) {
            const quint16 tl = qToLittleEndian(t);
            block.append(reinterpret_cast<const char *>(&tl), 2);
            block.append(char(ty));
            block.append(le32(p.size()));
            block.append(p);
        };
        // The bad field goes first: the sound one after it is found only if the decoder steps over
        // the bad one by its stated length.
        field(tag, type, payload);
        field(6, 1, le32(QPrinter::DuplexShortSide)); // a sound field beside it
        DevModeBlock::Settings s;
        QVERIFY(DevModeBlock(block).decode(s));
        QCOMPARE(s.duplex, std::optional<int>(QPrinter::DuplexShortSide));
        QVERIFY(!s.orientation && !s.copies && !s.pageSizeId && !s.colorMode && !s.pageWidthPt &&
                !s.cupsOptions);
    }

    // Every row sets just a few fields; the others stay unset and are not compared.
    void appliedToPrinter_data()
    {
        QTest::addColumn<DevModeBlock::Settings>("settings");
        DevModeBlock::Settings a3;
        a3.pageSizeId = QPageSize::A3;
        a3.orientation = QPageLayout::Landscape;
        a3.copies = 4;
        a3.collate = true;
        QTest::newRow("A3 landscape, 4 collated copies") << a3;
        DevModeBlock::Settings custom;
        // The Custom id says nothing of the size, so width and height go with it: 933 × 1134
        // points is about 329.1 × 400.05 mm.
        custom.pageSizeId = QPageSize::Custom;
        custom.pageWidthPt = 933.0;
        custom.pageHeightPt = 1134.0;
        custom.colorMode = QPrinter::GrayScale;
        QTest::newRow("custom sheet, grey") << custom;
        DevModeBlock::Settings source;
        source.paperSource = QPrinter::Manual;
        source.resolution = 600;
        source.pageOrder = QPrinter::LastPageFirst;
        QTest::newRow("manual feed at 600 dpi, last page first") << source;
    }
    // Applies the encoded settings to a printer and reads them back from the printer itself, so
    // encoding, applying and reading are tested together.
    void appliedToPrinter()
    {
        QFETCH(DevModeBlock::Settings, settings);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        applyDevMode(printer, DevModeBlock::encode(settings));
        DevModeBlock::Settings now;
        QVERIFY(currentDevMode(printer).decode(now));
        if (settings.pageSizeId)
            QCOMPARE(now.pageSizeId, settings.pageSizeId);
        if (settings.pageWidthPt) {
            QCOMPARE(now.pageWidthPt, settings.pageWidthPt);
            QCOMPARE(now.pageHeightPt, settings.pageHeightPt);
        }
        // Pointers to members let one loop check all these fields; they can share a list because
        // they have the same type, an optional int. In the message, -1 stands for a field that the
        // printer did not report.
        for (auto field : {&DevModeBlock::Settings::orientation, &DevModeBlock::Settings::copies,
                           &DevModeBlock::Settings::colorMode, &DevModeBlock::Settings::duplex,
                           &DevModeBlock::Settings::paperSource,
                           &DevModeBlock::Settings::resolution, &DevModeBlock::Settings::pageOrder})
            if (settings.*field)
                QVERIFY2(now.*field == settings.*field,
                         qPrintable(QStringLiteral("%1 instead of %2")
                                        .arg((now.*field).value_or(-1))
                                        .arg(*(settings.*field))));
        if (settings.collate)
            QCOMPARE(now.collate, settings.collate);
    }

    // Makes a save fail midway by limiting the size of files, and checks that the old file
    // survives. The limit holds for a whole process and its hard part cannot normally be raised
    // again, so the save runs in a child.
    void failedSaveKeepsOldFile()
    {
        const QString path = TbPaths::printerConfigFile();
        const QByteArray good = formatPrinterCfg(sampleBlock(), QStringLiteral("Laser"));
        QVERIFY(writeRaw(path, good));
        DevModeBlock::Settings big;
        // The long value makes the block larger than the 1024 bytes the child may write.
        big.cupsOptions = QStringList{QStringLiteral("Comment"), QString(4000, QLatin1Char('x'))};
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Going over the limit would kill the process with this signal; ignored, it turns into
            // a write error that the save can report.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{1024, 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
            const DevModeBlock block = DevModeBlock::encode(big);
            // The exit code carries the result: 2 if the block is too small to hit the limit, 1 if
            // the save claims success, 0 if it reports failure. _exit() runs no destructors, so
            // the child does not remove the temporary directory that the parent still uses.
            _exit(block.size() < 4000 ? 2 : savePrinterCfg(block, QStringLiteral("Other")) ? 1 : 0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // False if a signal ended the child, in which case there is no exit code to read.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0); // the save reported failure
        QCOMPARE(readAll(path), good);
        // Hidden files are listed too, so a partly written file left behind under a dotted name
        // would also show.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("printcfg.ini")});
    }
};

QTEST_MAIN(TestPrinterCfg)
#include "tst_printercfg.moc"
