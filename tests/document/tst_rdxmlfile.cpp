// Reading files from outside and writing our own: refusal of absurd input, and no
// half-written file left in place of a good one.

#include "RdTambleDoc.h"
#include "RdXmlFile.h"
#include "TamblePaper.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The three wrapper elements count as levels too, so the innermost element lies at depth + 3. The
// reservation covers seven bytes for each level, three to open and four to close, plus the
// wrappers.
QByteArray nested(int depth)
{
    QByteArray xml = "<RdProjStg><PrintPaperPages><TamblePaper>";
    xml.reserve(depth * 7 + 100);
    for (int i = 0; i < depth; ++i)
        xml += "<a>";
    for (int i = 0; i < depth; ++i)
        xml += "</a>";
    xml += "</TamblePaper></PrintPaperPages></RdProjStg>";
    return xml;
}

QByteArray captions(int count)
{
    QByteArray xml = "<RdProjStg><PrintPaperPages><TamblePaper><TextItemLst>";
    for (int i = 0; i < count; ++i)
        xml += "<TextItem><posinprintpaper><x>0.1</x></posinprintpaper></TextItem>";
    return xml + "</TextItemLst></TamblePaper></PrintPaperPages></RdProjStg>";
}

// The names are numbered because XML forbids the same attribute twice in a tag; repeated names
// would be refused for that reason and not for their count.
QByteArray attributes(int count)
{
    QByteArray list;
    for (int i = 0; i < count; ++i)
        list += " a" + QByteArray::number(i) + "=''";
    return list;
}

// `count` copies of `node` inside a paper: nodes the reader ignores but the DOM would keep.
QByteArray filler(const QByteArray &node, int count)
{
    return "<RdProjStg><PrintPaperPages><TamblePaper>" + node.repeated(count) +
           "</TamblePaper></PrintPaperPages></RdProjStg>";
}

// True means that the file accepted all the bytes. It goes through plain QFile, so the input does
// not depend on the writer under test.
bool writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A file that can't be opened reads as empty, so callers compare with content that is not empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Files are prepared with the raw helpers above and then given to RdXmlFile directly, to a
// document's load, or to both. Where a document refuses a file, its previous paper and properties
// must still be there.
class TestRdXmlFile : public QObject
{
    Q_OBJECT

private:
    // Shared by the slots and removed with the test object. Each slot uses a file name of its own,
    // so they don't disturb each other.
    QTemporaryDir dir;

private slots:
    void refusesOutsideInput_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("accepted");
        // With the three wrappers this gives exactly MaxDepth levels, and the next row one more,
        // so the pair pins the limit as inclusive.
        QTest::newRow("nesting at the limit") << nested(RdXmlFile::MaxDepth - 3) << true;
        QTest::newRow("nesting beyond the limit") << nested(RdXmlFile::MaxDepth - 2) << false;
        QTest::newRow("very deep nesting") << nested(200000) << false;
        // The entity would expand to just 50 characters, five times ten, so it is the declaration
        // that gets the file refused and not the size of the result.
        QTest::newRow("entity declarations")
            << QByteArray(
                   "<!DOCTYPE vorneldoc [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                   "\"&a;&a;&a;&a;&a;\">]>"
                   "<RdProjStg><PrintPaperPages><TamblePaper><PageItm><framepath>&b;</framepath>"
                   "</PageItm></TamblePaper></PrintPaperPages></RdProjStg>")
            << false;
        QTest::newRow("external entity")
            << QByteArray(
                   "<!DOCTYPE vorneldoc [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                   "<RdProjStg><PrintPaperPages><TamblePaper><PageItm><framepath>&x;</framepath>"
                   "</PageItm></TamblePaper></PrintPaperPages></RdProjStg>")
            << false;
        // A design has a handful of captions; thousands cost seconds and gigabytes.
        QTest::newRow("500 captions") << captions(500) << true;
        // One more than the accepted row above, which fixes the limit at 500.
        QTest::newRow("501 captions") << captions(501) << false;
        QTest::newRow("200,000 captions") << captions(200000) << false;
        // Whatever the reader ignores still costs DOM memory per node.
        QTest::newRow("ignored elements") << filler("<z/>", 200000) << false;
        QTest::newRow("comments") << filler("<!---->", 200000) << false;
        // One value holds a ">" and another 500 "=" signs. A check that ended the tag at the first
        // ">" or counted "=" signs without regard to quotes would misjudge this harmless input.
        QTest::newRow("a few attributes")
            << filler("<z a='1' b=\"x>y\" c='" + QByteArray("=").repeated(500) + "'/>", 3) << true;
        // The stream reader compares each attribute of a tag with every other one.
        QTest::newRow("attributes") << filler("<z" + attributes(200000) + "/>", 1) << false;
        QTest::newRow("processing instructions") << filler("<?p?>", 200000) << false;
        // The length is given because the data contains zero bytes; taken as a plain C string it
        // would end after eight of the eleven.
        QTest::newRow("not xml") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void refusesOutsideInput()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, accepted);
        const QString path = dir.filePath(QStringLiteral("outside.xml"));
        QVERIFY(writeRaw(path, xml));

        RdTambleDoc doc;
        // These differ from a new document's 0 and 1, so a refused load that reset the properties
        // would be noticed.
        doc.setPaperProps(ProjectProps{1, 3});
        TamblePaper *paper = doc.paper;
        QCOMPARE(doc.load(path), accepted);
        if (!accepted) {
            // A refused file must leave the same paper object in place, not merely an equal one.
            QCOMPARE(doc.paper, paper);
            QCOMPARE(doc.paperSize, 1);
            QCOMPARE(doc.frameStyle, 3);
        }
    }

    void refusesOversizedFileBeforeReadingIt()
    {
        const QString path = dir.filePath(QStringLiteral("huge.xml"));
        {
            // The inner block closes the file before it is read. Its size is set to 4 GiB, far
            // above the 1 MiB allowed below, and the shift is done in 64 bits because it would
            // overflow an int.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(f.write("<RdProjStg><PrintPaperPages><TamblePaper/></PrintPaperPages>"));
            // Sparse: the size is there without the bytes being written.
            QVERIFY(f.resize(qint64(1) << 32));
        }
        QDomDocument dom;
        QVERIFY(!RdXmlFile::read(path, 1024 * 1024, 1000, dom));
        RdTambleDoc doc;
        TamblePaper *paper = doc.paper;
        QVERIFY(!doc.load(path));
        QCOMPARE(doc.paper, paper);
        QFile::remove(path);
    }

    void readsOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("regular file") << "file" << true;
        QTest::newRow("link to a regular file") << "link to file" << true;
        // Opening a pipe for reading waits for a writer, for ever.
        QTest::newRow("pipe") << "fifo" << false;
        QTest::newRow("link to a pipe") << "link to fifo" << false;
        QTest::newRow("endless device") << "/dev/zero" << false;
        QTest::newRow("folder") << "folder" << false;
    }
    void readsOnlyRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        // A folder for each row, because this function runs once per row and mkfifo fails when the
        // name already exists.
        QTemporaryDir here;
        const QString file = here.filePath(QStringLiteral("file.xml"));
        const QString fifo = here.filePath(QStringLiteral("fifo.xml"));
        QVERIFY(writeRaw(file, "<RdProjStg><PrintPaperPages/></RdProjStg>"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Nothing exists under this name yet; the link rows create their link here and the other
        // rows point the path elsewhere.
        QString path = here.filePath(QStringLiteral("named.xml"));
        if (kind == QLatin1String("file"))
            path = file;
        else if (kind == QLatin1String("link to file"))
            QVERIFY(QFile::link(file, path));
        else if (kind == QLatin1String("fifo"))
            path = fifo;
        else if (kind == QLatin1String("link to fifo"))
            QVERIFY(QFile::link(fifo, path));
        else if (kind == QLatin1String("folder"))
            path = here.path();
        else
            path = kind;

        QDomDocument dom;
        // The reader and the document are both asked, since load must neither hang on nor accept
        // what the reader refuses.
        QCOMPARE(RdXmlFile::read(path, 1024 * 1024, 1000, dom), accepted);
        RdTambleDoc doc;
        doc.setPaperProps(ProjectProps{1, 3});
        TamblePaper *paper = doc.paper;
        QCOMPARE(doc.load(path), accepted);
        if (!accepted) {
            QCOMPARE(doc.paper, paper);
            QCOMPARE(doc.paperSize, 1);
        }
    }

    void sizeLimitIsInclusive()
    {
        const QByteArray xml = "<RdAppCfg/>";
        const QString path = dir.filePath(QStringLiteral("small.xml"));
        QVERIFY(writeRaw(path, xml));
        QDomDocument dom;
        // The text is 11 bytes long: a limit of 11 accepts it and a limit of 10 does not.
        QVERIFY(RdXmlFile::read(path, xml.size(), 1000, dom));
        QVERIFY(!RdXmlFile::read(path, xml.size() - 1, 1000, dom));
    }

    void failedWriteKeepsOldFile()
    {
        // A file-size limit makes the write come up short, as a full disk would.
        const QString path = dir.filePath(QStringLiteral("keep.xml"));
        const QByteArray good = "<RdProjStg/>\n";
        QVERIFY(writeRaw(path, good));

        // A resource limit holds for the whole process, so the write is done in a child and the
        // test process keeps its own limits.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // By default this signal ends the process. When it is ignored, the write call returns
            // an error instead, which is the case to be tested.
            std::signal(SIGXFSZ, SIG_IGN);
            // Files may grow to 64 bytes, so the 4096 bytes below can't be written in full.
            rlimit limit{64, 64};
            setrlimit(RLIMIT_FSIZE, &limit);
            const bool written = RdXmlFile::writeBytes(path, QByteArray(4096, 'x'));
            // Leaves without running destructors or exit handlers; otherwise the child could
            // remove the temporary folder that the parent still needs. The exit code is 0 when the
            // write reported failure as it should.
            _exit(written ? 1 : 0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // Not true if a signal killed the child, in which case the exit code below would mean
        // nothing.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0); // the write reported failure
        QCOMPARE(readAll(path), good);
        // No temporary file is left behind either.
        QCOMPARE(
            QDir(dir.path()).entryList({QStringLiteral("keep.xml*")}, QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("keep.xml")});
    }

    void writeIntoMissingFolderFails()
    {
        RdTambleDoc doc;
        // Missing folders are not created on the way; save reports the failure to its caller.
        QVERIFY(!doc.save(dir.filePath(QStringLiteral("no/such/folder/prjfile.xml"))));
    }

    void writeReplacesWholeFile()
    {
        const QString path = dir.filePath(QStringLiteral("replace.xml"));
        // The old file is much longer than the five new bytes, so writing over it without
        // truncating would leave a tail of "z".
        QVERIFY(writeRaw(path, QByteArray(10000, 'z')));
        QVERIFY(RdXmlFile::writeBytes(path, "<a/>\n"));
        QCOMPARE(readAll(path), QByteArray("<a/>\n"));
    }
};

// Runs the slots with a core application, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRdXmlFile)
#include "tst_rdxmlfile.moc"
