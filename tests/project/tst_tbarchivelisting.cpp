// The archiver's listing of a project file: which archives may be unpacked and which
// files of them are taken.

#include "TbArchiveListing.h"

#include <QTest>

namespace {

using Verdict = TbArchiveListing::Verdict;

// Builds one line in the layout of the archiver's long listing: type, permissions, link count,
// owner, group, size, date, name. The size is padded to 11 characters but never cut, so a 4 GiB
// entry keeps all ten digits. The name goes in as given; a caller that wants escapes writes them
// itself.
QByteArray line(char type, qint64 size, const QByteArray &name,
                const QByteArray &date = "Dec 15 23:12")
{
    return QByteArray(1, type) + "rw-r--r--  0 0      0 " +
           QByteArray::number(size).rightJustified(11) + ' ' + date + ' ' + name + '\n';
}

// The line that has to end a complete listing, such as "Archive Format: POSIX ustar format,
// Compression: none". Rows that omit it, cut it or put something after it expect Damaged, unless
// an earlier entry has already led to a refusal.
QByteArray format(const QByteArray &kind = "POSIX ustar format",
                  const QByteArray &compression = "none")
{
    return "Archive Format: " + kind + ",  Compression: " + compression + '\n';
}

const QByteArray Description = line('-', 512, "./prj/prjfile.xml");

// The description is the first of the count entries, so the loop starts at 1: manyFiles(1000)
// gives prjfile.xml and f1 to f999.
QByteArray manyFiles(int count)
{
    QByteArray text = Description;
    for (int i = 1; i < count; ++i)
        text += line('-', 1, "./prj/f" + QByteArray::number(i));
    return text;
}

} // namespace

// Lets QTest keep a Verdict in a data column. The macro has to stand outside any namespace and
// before the first use of the type in addColumn.
Q_DECLARE_METATYPE(TbArchiveListing::Verdict)

class TestTbArchiveListing : public QObject
{
    Q_OBJECT

private slots:
    // An accepted row with an empty file list has only its verdict compared, see verdict().
    void verdict_data()
    {
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<QStringList>("files");

        const QStringList described{QStringLiteral("prjfile.xml")};
        QTest::newRow("project") << Description + line('-', 3000, "./prj/IMG 1.JPG") +
                                        line('-', 3000, "./prj/Привет.jpg") + format()
                                 << Verdict::Accepted
                                 << QStringList{QStringLiteral("prjfile.xml"),
                                                QStringLiteral("IMG 1.JPG"),
                                                QStringLiteral("Привет.jpg")};
        QTest::newRow("without ./")
            << line('-', 9, "prj/prjfile.xml") + format() << Verdict::Accepted << described;
        QTest::newRow("pax, zstd") << Description + format("POSIX pax interchange format", "zstd")
                                   << Verdict::Accepted << described;
        // The listing writes bytes outside ASCII as octal escapes: \303\274 is the UTF-8 form of ü
        // and \303\237 that of ß. A doubled backslash stands for a single one.
        QTest::newRow("escaped names")
            << Description + line('-', 1, "./prj/Gr\\303\\274\\303\\237e \\\\ *[1].png") + format()
            << Verdict::Accepted
            << QStringList{QStringLiteral("prjfile.xml"), QStringLiteral("Grüße \\ *[1].png")};
        // The date column may hold a year, even a negative one, in place of a time, and a plus
        // sign may follow the permissions. Neither may shift where the name begins.
        QTest::newRow("year-only and ACL dates")
            << line('-', 9, "./prj/prjfile.xml", "Jan  1  2090") +
                   "-rw-r--r--+ 2 1000   1000         5 Jan  1  -5000 ./prj/old.jpg\n" + format()
            << Verdict::Accepted
            << QStringList{QStringLiteral("prjfile.xml"), QStringLiteral("old.jpg")};
        QTest::newRow("the project folder itself")
            << line('d', 0, "./prj/") + Description + format() << Verdict::Accepted << described;
        // Never unpacked, whatever they are called.
        QTest::newRow("links, pipes, devices, hidden files")
            << Description + line('l', 0, "./prj/a.jpg -> /etc/passwd") +
                   line('h', 0, "./prj/b.jpg link to ./prj/prjfile.xml") +
                   line('p', 0, "./prj/fifo") +
                   "crw-r--r--  0 0      0           1,3 Dec 15 23:12 ./prj/zero\n" +
                   line('-', 5, "./prj/.hidden") + format()
            << Verdict::Accepted << described;
        // Files elsewhere are passed over without spoiling the archive, while a folder entry
        // elsewhere refuses it, see "other folder". The name ./prjx/a.jpg shows that the whole
        // folder name is compared and not just its first letters.
        QTest::newRow("files outside the project folder")
            << Description + line('-', 5, "./Resources/logo.png") + line('-', 5, "/etc/x") +
                   line('-', 5, "./prjx/a.jpg") + format()
            << Verdict::Accepted << described;
        // The byte \377 occurs in no valid UTF-8 text, and \n would put a line end into a file
        // name. Such files are left out and the rest is still taken.
        QTest::newRow("a name that is not UTF-8 or has controls")
            << Description + line('-', 5, "./prj/\\377.jpg") + line('-', 5, "./prj/a\\nb.jpg") +
                   format()
            << Verdict::Accepted << described;
        QTest::newRow("1000 entries")
            << manyFiles(1000) + format() << Verdict::Accepted << QStringList();

        QTest::newRow("1001 entries")
            << manyFiles(1001) + format() << Verdict::TooManyEntries << QStringList();
        // 512 + 1073741824 + 1073741824 bytes is 512 more than 2 GiB. The entry ./x/b counts
        // towards the sum although it would not be taken.
        QTest::newRow("over 2 GiB in all")
            << Description + line('-', (qint64(1) << 30), "./prj/a") +
                   line('-', (qint64(1) << 30), "./x/b") + format()
            << Verdict::TooLarge << QStringList();
        // There is no format line here: the size alone settles the verdict. 4 GiB is also the
        // first size that would wrap to 0 in 32 bits.
        QTest::newRow("4 GiB entry") << Description + line('-', qint64(4) << 30, "./prj/big")
                                     << Verdict::TooLarge << QStringList();
        // The number has 23 digits and does not fit into a qint64. It has to be reported as too
        // large, not as a damaged line.
        QTest::newRow("absurd size")
            << Description +
                   line('-', 0, "./prj/big").replace(" 0 Dec", " 99999999999999999999999 Dec")
            << Verdict::TooLarge << QStringList();
        QTest::newRow("no description")
            << line('-', 5, "./prj/a.jpg") + format() << Verdict::NotProject << QStringList();
        QTest::newRow("description too large")
            << line('-', TbArchiveListing::MaxDescriptionBytes + 1, "./prj/prjfile.xml") + format()
            << Verdict::NotProject << QStringList();
        QTest::newRow("subfolder") << Description + line('d', 0, "./prj/sub/") + format()
                                   << Verdict::NotProject << QStringList();
        QTest::newRow("file in a subfolder") << Description + line('-', 1, "./prj/sub/x") + format()
                                             << Verdict::NotProject << QStringList();
        QTest::newRow("other folder") << Description + line('d', 0, "./Resources/") + format()
                                      << Verdict::NotProject << QStringList();
        QTest::newRow("mtree") << Description + format("mtree") << Verdict::NotProject
                               << QStringList();
        QTest::newRow("zip") << Description + format("ZIP 2.0 (deflation)") << Verdict::NotProject
                             << QStringList();
        QTest::newRow("compression by another program")
            << Description + format("POSIX ustar format", "lrzip") << Verdict::NotProject
            << QStringList();
        QTest::newRow("same name twice")
            << Description + Description + format() << Verdict::Damaged << QStringList();
        QTest::newRow("no format line") << Description << Verdict::Damaged << QStringList();
        QTest::newRow("line after the format line")
            << Description + format() + Description << Verdict::Damaged << QStringList();
        // Without its line end the last line may have been cut off, so it does not count as a
        // complete format line.
        QTest::newRow("no final line end")
            << Description + format().chopped(1) << Verdict::Damaged << QStringList();
        // The owner's name contains a space and a line end, which splits one entry into two lines,
        // the second of which ends like an entry for the description.
        QTest::newRow("owner names") << QByteArray("-rw-r--r--  0 evil user\nx root 9 Dec 15 "
                                                   "23:12 ./prj/prjfile.xml\n") +
                                            format()
                                     << Verdict::Damaged << QStringList();
        // The backslash is followed by 9, which is not an octal digit.
        QTest::newRow("broken escape")
            << line('-', 5, "./prj/prjfile.xml\\9") + format() << Verdict::Damaged << QStringList();
        // No line end ever comes, so the limit on the length of a line has to stop the reading.
        QTest::newRow("endless line") << QByteArray(TbArchiveListing::MaxLineBytes + 1, 'x')
                                      << Verdict::Damaged << QStringList();
        QTest::newRow("empty") << QByteArray() << Verdict::Damaged << QStringList();
    }
    void verdict()
    {
        QFETCH(QByteArray, listing);
        QFETCH(Verdict, verdict);
        QFETCH(QStringList, files);
        // As the archiver writes it, a few bytes at a time, and in one piece.
        for (const int piece : {7, int(listing.size()) + 1}) {
            // A fresh listing for each piece size. Pieces of 7 bytes cut through lines, numbers
            // and escapes; size + 1 feeds everything at once and keeps the step above zero for the
            // empty listing.
            TbArchiveListing l;
            // The result of feed is ignored on purpose: a refusal has to survive whatever is fed
            // after it.
            for (qsizetype at = 0; at < listing.size(); at += piece)
                l.feed(listing.mid(at, piece));
            l.finish();
            QCOMPARE(l.verdict(), verdict);
            if (verdict != Verdict::Accepted || files.isEmpty())
                continue;
            QStringList taken;
            for (const TbArchiveListing::File &f : l.files())
                taken << f.fileName;
            QCOMPARE(taken, files);
        }
    }

    void refusesAsSoonAsALimitPasses()
    {
        // The opener stops the archiver at the first refusal; what follows is not needed.
        TbArchiveListing l;
        // Exactly MaxEntries entries are still allowed; the next one is refused at once, before
        // any format line has arrived.
        QVERIFY(l.feed(manyFiles(TbArchiveListing::MaxEntries)));
        QVERIFY(!l.feed(line('-', 1, "./prj/one-more")));
        QCOMPARE(l.verdict(), Verdict::TooManyEntries);
        // A valid format line does not lift the refusal, and finish keeps the first verdict.
        QVERIFY(!l.feed(format()));
        QVERIFY(!l.finish());
        QCOMPARE(l.verdict(), Verdict::TooManyEntries);
    }

    void nameListSelectsExactlyTheFiles()
    {
        TbArchiveListing l;
        // In the listing the name has two backslashes, which is the archiver's escape for one. The
        // name list escapes that one again, this time as a pattern character.
        l.feed(Description + line('-', 1, "./prj/a*b?[c]\\\\d.jpg") + format());
        QVERIFY(l.finish());
        // Separated by NUL, pattern characters escaped, the names as the archive has them.
        QCOMPARE(l.nameList(),
                 QByteArray("./prj/prjfile.xml\0./prj/a\\*b\\?\\[c\\]\\\\d.jpg\0", 43));
        // The 512 bytes of the description and 1 byte of the photo.
        QCOMPARE(l.totalBytes(), 513);
        QCOMPARE(l.entryCount(), 2);
    }
};

QTEST_GUILESS_MAIN(TestTbArchiveListing)
#include "tst_tbarchivelisting.moc"
