// Where the user's files and the files a design names are looked for.

#include "TbPaths.h"

#include <QTest>

class TestTbPaths : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        TbPaths::setUserDir(QString());
        TbPaths::setConfigDir(QString());
        TbPaths::setProjectDir(QString());
    }

    void localPath_data()
    {
        QTest::addColumn<QString>("userDir");
        QTest::addColumn<QString>("projectDir");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("local");
        QTest::newRow("photo, program folder") << ""
                                               << ""
                                               << "prj/a.jpg"
                                               << "prj/a.jpg";
        QTest::newRow("dotted photo, program folder") << ""
                                                      << ""
                                                      << "./prj/a.jpg"
                                                      << "prj/a.jpg";
        QTest::newRow("photo, user folder") << "/home/u/.local/share/tamble"
                                            << ""
                                            << "prj/a b.jpg"
                                            << "/home/u/.local/share/tamble/prj/a b.jpg";
        QTest::newRow("photo, export folder") << "/u"
                                              << "/tmp/x/prj"
                                              << "./prj/a.jpg"
                                              << "/tmp/x/prj/a.jpg";
        QTest::newRow("template stays the program's")
            << "/u"
            << ""
            << "./Resources/template/images/18/ball/b1.png"
            << "./Resources/template/images/18/ball/b1.png";
        QTest::newRow("a name that only starts alike") << "/u"
                                                       << ""
                                                       << "prjx/a.jpg"
                                                       << "prjx/a.jpg";
        QTest::newRow("absolute stays") << "/u"
                                        << ""
                                        << "/pics/a.jpg"
                                        << "/pics/a.jpg";
        QTest::newRow("empty stays empty") << "/u"
                                           << ""
                                           << ""
                                           << "";
    }
    void localPath()
    {
        QFETCH(QString, userDir);
        QFETCH(QString, projectDir);
        QFETCH(QString, stored);
        QFETCH(QString, local);
        TbPaths::setUserDir(userDir);
        TbPaths::setProjectDir(projectDir);
        QCOMPARE(TbPaths::localPath(stored), local);
    }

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
        QTEST(TbPaths::projectDir(), "project");
        QTEST(TbPaths::appConfigFile(), "appConfig");
        QTEST(TbPaths::printerConfigFile(), "printerConfig");
        QCOMPARE(TbPaths::storedProjectPath(QStringLiteral("p.png")), QStringLiteral("prj/p.png"));
    }
};

QTEST_GUILESS_MAIN(TestTbPaths)
#include "tst_tbpaths.moc"
