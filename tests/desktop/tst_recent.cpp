// The projects used last as the window keeps them, and the desktop's list of recently used
// files (recently-used.xbel) as this program adds to it: its own entry made or brought up to
// date, everything else in the list left as it was, a list it cannot read left alone.

#include "TbRecentFiles.h"
#include "TbRecentlyUsed.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

// entryOf() compares these URIs and not the prefixes, since a writer may bind any prefix to them.
const QString BookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString MimeNs = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString Mime = QStringLiteral("application/x-tamble-project");
// A fixed moment in UTC, so the expected time stamps can be written out in full. The 400 ms show
// that fractions of a second are kept: they appear as .400000 in the list.
const QDateTime When(QDate(2024, 5, 1), QTime(10, 20, 30, 400), Qt::UTC);

// A list as GLib writes it, with another program's file.
const char Foreign[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\"\n"
    "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
    "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
    ">\n"
    "  <bookmark href=\"file:///home/anna/letter.odt\" added=\"2024-04-01T08:00:00.000001Z\" "
    "modified=\"2024-04-01T08:00:00.000001Z\" visited=\"2024-04-01T08:00:00.000001Z\">\n"
    "    <info>\n"
    "      <metadata owner=\"http://freedesktop.org\">\n"
    "        <mime:mime-type type=\"application/vnd.oasis.opendocument.text\"/>\n"
    "        <bookmark:groups>\n"
    "          <bookmark:group>Office</bookmark:group>\n"
    "        </bookmark:groups>\n"
    "        <bookmark:applications>\n"
    "          <bookmark:application name=\"Writer\" exec=\"&apos;writer %u&apos;\" "
    "modified=\"2024-04-01T08:00:00.000001Z\" count=\"3\"/>\n"
    "        </bookmark:applications>\n"
    "      </metadata>\n"
    "    </info>\n"
    "  </bookmark>\n"
    "</xbel>\n";

// Gives an empty array when the file cannot be opened, which looks the same as an empty file; the
// tests compare with content that is not empty, so a failed read shows.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only if the whole array was accepted. The file is closed on return, so the code under
    // test can open it straight away.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The bookmark of `href` read with namespaces, as a reader of the format reads it: its
// mime type and, per application, the exec and count attributes.
struct Entry
{
    bool found = false;
    QString mimeType;
    // Application name to exec and count, both kept as text just as they stand once XML escapes
    // are resolved.
    QMap<QString, QPair<QString, QString>> applications;
    QString modified;
};
// Reads the list in one forward pass, with `inside` telling whether the current element belongs to
// the wanted bookmark. Two bookmarks with the same href would be merged into one Entry, which is
// why othersEntriesStay() also counts the href in the raw bytes.
Entry entryOf(const QByteArray &xbel, const QString &href)
{
    Entry entry;
    QXmlStreamReader reader(xbel);
    bool inside = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // The bookmark element itself has no namespace in this format; only the details below it
        // do.
        if (reader.isStartElement() && reader.name() == QLatin1String("bookmark") &&
            reader.namespaceUri().isEmpty()) {
            // Set anew at each bookmark, so details of a different file are skipped.
            inside = reader.attributes().value(QLatin1String("href")) == href;
            if (inside) {
                entry.found = true;
                entry.modified = reader.attributes().value(QLatin1String("modified")).toString();
            }
        } else if (inside && reader.isStartElement() && reader.namespaceUri() == MimeNs &&
                   reader.name() == QLatin1String("mime-type")) {
            entry.mimeType = reader.attributes().value(QLatin1String("type")).toString();
        } else if (inside && reader.isStartElement() && reader.namespaceUri() == BookmarkNs &&
                   reader.name() == QLatin1String("application")) {
            const QXmlStreamAttributes a = reader.attributes();
            entry.applications.insert(a.value(QLatin1String("name")).toString(),
                                      {a.value(QLatin1String("exec")).toString(),
                                       a.value(QLatin1String("count")).toString()});
        } else if (reader.isEndElement() && reader.name() == QLatin1String("bookmark")) {
            inside = false;
        }
    }
    // After an XML error what was collected is thrown away. A damaged list therefore gives found
    // == false, and each check on an entry is also a check that the list is well formed.
    return reader.hasError() ? Entry() : entry;
}

} // namespace

// Covers two separate parts: TbRecentFiles, which works on plain lists of paths, and
// TbRecentlyUsed, which edits the desktop's XML list. The tests that write a list share dir but
// use a different file name each, so none starts from another's list.
class TestRecent : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    void added_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("result");
        using L = QStringList;
        QTest::newRow("first") << L{} << "/a.tb" << L{"/a.tb"};
        QTest::newRow("latest first")
            << L{"/a.tb", "/b.tb"} << "/c.tb" << L{"/c.tb", "/a.tb", "/b.tb"};
        // Only the reused path moves; /a.tb and /c.tb keep their order behind it.
        QTest::newRow("once, moved to the front")
            << L{"/a.tb", "/b.tb", "/c.tb"} << "/b.tb" << L{"/b.tb", "/a.tb", "/c.tb"};
        // /x/./y/../a.tb comes down to /x/a.tb, so it matches the entry already there, and the
        // result holds the short form once.
        QTest::newRow("the same file however written")
            << L{"/x/a.tb", "/b.tb"} << "/x/./y/../a.tb" << L{"/x/a.tb", "/b.tb"};
        // Exactly MaxFiles entries, the last one being the oldest. The expected list is the new
        // path followed by the first MaxFiles - 1 of them, so the length stays the same.
        L full;
        for (int i = 0; i < TbRecentFiles::MaxFiles; ++i)
            full << QStringLiteral("/%1.tb").arg(i);
        L kept = full.mid(0, TbRecentFiles::MaxFiles - 1);
        kept.prepend(QStringLiteral("/new.tb"));
        QTest::newRow("the oldest drops out") << full << "/new.tb" << kept;
    }
    void added()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, path);
        // QTEST takes the expected value from the column named "result" of the current row.
        QTEST(TbRecentFiles::added(list, path), "result");
    }

    void goneFilesLeftOut()
    {
        const QString a = dir.filePath(QStringLiteral("a.tb"));
        const QString b = dir.filePath(QStringLiteral("b.tb"));
        QVERIFY(writeFile(a, "a"));
        QVERIFY(writeFile(b, "b"));
        QVERIFY(QFile::remove(b));
        // The missing file comes first, so it must be skipped without ending the search. The
        // folder exists but is not a file, so it is left out too.
        QCOMPARE(TbRecentFiles::existing({b, a, dir.path()}), QStringList{a});
    }

    void newListOfTheDesktop()
    {
        // The folder "new" does not exist yet, so addTo() has to create it along with the list.
        const QString list = dir.filePath(QStringLiteral("new/recently-used.xbel"));
        const QString file = QStringLiteral("/home/anna/Geburtstag Oma.tb");
        QVERIFY(TbRecentlyUsed::addTo(list, file, Mime, QStringLiteral("Tamble"),
                                      QStringLiteral("/usr/bin/tamble %u"), When));
        const QByteArray xbel = readFile(list);
        QVERIFY(xbel.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        // The href is a URL: the blank in the file name becomes %20.
        const Entry entry = entryOf(xbel, QStringLiteral("file:///home/anna/Geburtstag%20Oma.tb"));
        QVERIFY(entry.found);
        QCOMPARE(entry.mimeType, Mime);
        QCOMPARE(entry.modified, QStringLiteral("2024-05-01T10:20:30.400000Z"));
        // The single quotes are part of the stored exec value, not XML quoting. A first entry
        // starts with a count of 1.
        QCOMPARE(entry.applications.value(QStringLiteral("Tamble")),
                 qMakePair(QStringLiteral("'/usr/bin/tamble %u'"), QStringLiteral("1")));
    }

    void othersEntriesStay()
    {
        const QString list = dir.filePath(QStringLiteral("recently-used.xbel"));
        QVERIFY(writeFile(list, Foreign));
        const QString file = QStringLiteral("/home/anna/party.tb");
        // Added twice, one second apart: the second call must find the entry of the first, raise
        // its count to 2 and move modified from 10:20:30.4 to 10:20:31.4.
        for (int i = 0; i < 2; ++i)
            QVERIFY(TbRecentlyUsed::addTo(list, file, Mime, QStringLiteral("Tamble"),
                                          QStringLiteral("tamble %u"), When.addSecs(i)));
        const QByteArray xbel = readFile(list);
        const Entry ours = entryOf(xbel, QStringLiteral("file:///home/anna/party.tb"));
        QCOMPARE(ours.applications.value(QStringLiteral("Tamble")).second, QStringLiteral("2"));
        QCOMPARE(ours.modified, QStringLiteral("2024-05-01T10:20:31.400000Z"));
        const Entry theirs = entryOf(xbel, QStringLiteral("file:///home/anna/letter.odt"));
        QCOMPARE(theirs.mimeType, QStringLiteral("application/vnd.oasis.opendocument.text"));
        // The foreign list has &apos; in this attribute, so the quotes must survive being read and
        // written again, and the count must stay 3.
        QCOMPARE(theirs.applications.value(QStringLiteral("Writer")),
                 qMakePair(QStringLiteral("'writer %u'"), QStringLiteral("3")));
        // Looked up in the raw bytes because entryOf() does not collect groups; this also requires
        // the bookmark prefix to be kept.
        QVERIFY(xbel.contains("<bookmark:group>Office</bookmark:group>"));
        // One entry per file.
        QCOMPARE(xbel.count("file:///home/anna/party.tb"), 1);
    }

    void unreadableListLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not XML") << QByteArray("\\x89PNG garbage");
        // Well-formed XML, so only the name of the root tells that this is not a list of
        // bookmarks.
        QTest::newRow("another document") << QByteArray("<html><body/></html>");
        // The first 300 bytes hold the complete xbel tag and end inside the start tag of the
        // bookmark, so the root alone looks right.
        QTest::newRow("cut short") << QByteArray(Foreign).left(300);
    }
    void unreadableListLeftAlone()
    {
        QFETCH(QByteArray, content);
        const QString list = dir.filePath(QStringLiteral("bad.xbel"));
        QVERIFY(writeFile(list, content));
        QVERIFY(!TbRecentlyUsed::addTo(list, QStringLiteral("/a.tb"), Mime,
                                       QStringLiteral("Tamble"), QStringLiteral("tamble %u"),
                                       When));
        // The return value alone is not enough: the user's file must still hold the same bytes
        // after the refusal.
        QCOMPARE(readFile(list), content);
    }
};

QTEST_GUILESS_MAIN(TestRecent)
#include "tst_recent.moc"
