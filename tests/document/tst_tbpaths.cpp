// Where the user's files and the files a design names are looked for.

#include "TbPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The folders are set through static functions and stay set for the whole process, so each test
// sets what it needs and relies on cleanup to undo it.
class TestTbPaths : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one, so
    // no row sees the folders of the row before.
    void cleanup()
    {
        TbPaths::setUserDir(QString());
        TbPaths::setConfigDir(QString());
        TbPaths::setProjectDir(QString());
        TbPaths::setTemplateDir(QString());
    }

    // An accepted path gives the file to open and a refused one gives an empty string. For most
    // refused rows the fixture does create the named file, so the refusal comes from where it lies
    // or what it is, not from its absence.
    void localPath_data()
    {
        // {root} is a scratch folder holding the user folder's "prj" and the template
        // folder; {prj} and {tmpl} are those two.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("local");
        QTest::newRow("photo") << "prj/a.jpg"
                               << "{prj}/a.jpg";
        // The leading "./" is dropped and the project folder put in its place, so both spellings
        // lead to the same file. The blank in the name must survive.
        QTest::newRow("dotted photo") << "./prj/a b.jpg"
                                      << "{prj}/a b.jpg";
        QTest::newRow("the project folder's file by its full path") << "{prj}/a.jpg"
                                                                    << "{prj}/a.jpg";
        QTest::newRow("template") << "{tmpl}/18/ball/b1.png"
                                  << "{tmpl}/18/ball/b1.png";
        QTest::newRow("missing photo") << "prj/none.jpg"
                                       << "";
        // The target exists, but the path climbs out of the project folder, so beginning with
        // "prj/" is not enough.
        QTest::newRow("photo path leaving the folder") << "prj/../elsewhere/pic.png"
                                                       << "";
        // Photos must lie directly in the project folder, whereas the accepted template row lies
        // two folders deep.
        QTest::newRow("photo in a subfolder") << "prj/sub/x.jpg"
                                              << "";
        // The link lies in the right folder but its target does not. Templates follow the same
        // rule in the row with the link leading out.
        QTest::newRow("link in the project folder") << "prj/link.jpg"
                                                    << "";
        QTest::newRow("pipe in the project folder") << "prj/fifo"
                                                    << "";
        QTest::newRow("template link leading out") << "{tmpl}/18/ball/out.png"
                                                   << "";
        QTest::newRow("template path leaving the folder") << "{tmpl}/../../elsewhere/pic.png"
                                                          << "";
        // This expands to the folder "imagesx", which exists and holds the file. Comparing the
        // beginning of the path without a separator after the folder name would let it through.
        QTest::newRow("folder that only starts alike") << "{tmpl}x/b.png"
                                                       << "";
        QTest::newRow("file elsewhere") << "{root}/elsewhere/pic.png"
                                        << "";
        QTest::newRow("name that only starts alike") << "prjx/a.jpg"
                                                     << "";
        QTest::newRow("system file") << "/etc/passwd"
                                     << "";
        QTest::newRow("device") << "/dev/zero"
                                << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void localPath()
    {
        QFETCH(QString, stored);
        QFETCH(QString, local);
        QTemporaryDir scratch;
        const QDir root(scratch.path());
        // Builds the same tree for every row: the project and template folders, one folder outside
        // both, and one whose name merely starts like the template folder's.
        for (const char *folder : {"prj/sub", "elsewhere", "Resources/template/images/18/ball",
                                   "Resources/template/imagesx"}) {
            QVERIFY(root.mkpath(QLatin1String(folder)));
        }
        // The files stay empty, since paths are resolved here without any need for image data.
        for (const char *file :
             {"prj/a.jpg", "prj/a b.jpg", "prj/sub/x.jpg", "elsewhere/pic.png",
              "Resources/template/images/18/ball/b1.png", "Resources/template/imagesx/b.png"}) {
            QFile f(root.filePath(QLatin1String(file)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The first argument is the existing target and the second the link to be made.
        QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere/pic.png")),
                            root.filePath(QStringLiteral("prj/link.jpg"))));
        QVERIFY(QFile::link(
            root.filePath(QStringLiteral("elsewhere/pic.png")),
            root.filePath(QStringLiteral("Resources/template/images/18/ball/out.png"))));
        QCOMPARE(
            mkfifo(QFile::encodeName(root.filePath(QStringLiteral("prj/fifo"))).constData(), 0600),
            0);

        // The scratch folder's name is not known when the rows are written, so they hold
        // placeholders. The text is taken by value because replace() changes it in place, and both
        // the stored and the expected path are expanded this way.
        const auto expand = [&](QString text) {
            return text.replace(QLatin1String("{prj}"), root.filePath(QStringLiteral("prj")))
                .replace(QLatin1String("{tmpl}"),
                         root.filePath(QStringLiteral("Resources/template/images")))
                .replace(QLatin1String("{root}"), root.path());
        };
        // The project folder is not set on its own: "prj" below the user folder is used.
        TbPaths::setUserDir(root.path());
        TbPaths::setTemplateDir(root.filePath(QStringLiteral("Resources/template/images")));
        QCOMPARE(TbPaths::localPath(expand(stored)), expand(local));
    }

    void templateFolderIsTheProgramFolders()
    {
        // The template browser names templates relative to the program folder, the working
        // directory.
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkpath(QStringLiteral("Resources/template/images/18/ball")));
        for (const char *name : {"Resources/template/images/18/ball/b1.png", "Resources/b1.png"}) {
            QFile f(program.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The working directory belongs to the whole process, so it is remembered here and put
        // back for the tests that follow.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(program.path()));
        QCOMPARE(TbPaths::templateDir(), QStringLiteral("Resources/template/images"));
        const QString stored = QStringLiteral("./Resources/template/images/18/ball/b1.png");
        // Both paths are relative and have to be resolved while the program folder is still the
        // working directory; the results are compared after the change back.
        const QString local = TbPaths::localPath(stored);
        const QString outside = TbPaths::localPath(QStringLiteral("./Resources/b1.png"));
        QVERIFY(QDir::setCurrent(before));
        // A template path comes back exactly as stored, with its "./", unlike a photo path, which
        // is rewritten to the project folder.
        QCOMPARE(local, stored);
        QCOMPARE(outside, QString());
        // A folder set explicitly takes the place of the default, whether or not it exists.
        TbPaths::setTemplateDir(QStringLiteral("/x/templates"));
        QCOMPARE(TbPaths::templateDir(), QStringLiteral("/x/templates"));
    }

    // With a user folder alone, the project folder and both configuration files lie below it. A
    // configuration folder draws away just the two files, and the photos stay in the user folder.
    void userFiles_data()
    {
        QTest::addColumn<QString>("userDir");
        QTest::addColumn<QString>("configDir");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("appConfig");
        QTest::addColumn<QString>("printerConfig");
        QTest::newRow("program folder") << ""
                                        << ""
                                        << "prj"
                                        << "appcfg.xml"
                                        << "printcfg.ini";
        QTest::newRow("user folder") << "/u/t"
                                     << ""
                                     << "/u/t/prj"
                                     << "/u/t/appcfg.xml"
                                     << "/u/t/printcfg.ini";
        QTest::newRow("data and configuration apart") << "/u/.local/share/tamble"
                                                      << "/u/.config/tamble"
                                                      << "/u/.local/share/tamble/prj"
                                                      << "/u/.config/tamble/appcfg.xml"
                                                      << "/u/.config/tamble/printcfg.ini";
    }
    void userFiles()
    {
        QFETCH(QString, userDir);
        QFETCH(QString, configDir);
        TbPaths::setUserDir(userDir);
        TbPaths::setConfigDir(configDir);
        // QTEST compares with the column of that name in the current row, so no QFETCH is needed
        // for the expected values.
        QTEST(TbPaths::projectDir(), "project");
        QTEST(TbPaths::appConfigFile(), "appConfig");
        QTEST(TbPaths::printerConfigFile(), "printerConfig");
        // The stored form is the same in every row: a design names its photos without the user
        // folder, which localPath puts in front when reading.
        QCOMPARE(TbPaths::storedProjectPath(QStringLiteral("p.png")), QStringLiteral("prj/p.png"));
    }
};

QTEST_GUILESS_MAIN(TestTbPaths)
#include "tst_tbpaths.moc"
