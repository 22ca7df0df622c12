// Which folder the program works in, where the user's files go and which project file a
// command line means.

#include "TbStartup.h"

#include <QTest>

class TestTbStartup : public QObject
{
    Q_OBJECT

private slots:
    void resolveArgument_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("startDir");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("relative name") << "party.tb"
                                       << "/home/anna"
                                       << "/home/anna/party.tb";
        QTest::newRow("relative with folders") << "../bob/./x.tb"
                                               << "/home/anna"
                                               << "/home/bob/x.tb";
        QTest::newRow("absolute stays") << "/media/usb/x.tb"
                                        << "/home/anna"
                                        << "/media/usb/x.tb";
        QTest::newRow("blank in name") << "Geburtstag Oma.tb"
                                       << "/tmp"
                                       << "/tmp/Geburtstag Oma.tb";
        QTest::newRow("empty stays empty") << ""
                                           << "/home/anna"
                                           << "";
    }
    void resolveArgument()
    {
        QFETCH(QString, argument);
        QFETCH(QString, startDir);
        QFETCH(QString, resolved);
        QCOMPARE(TbStartup::resolveArgument(argument, startDir), resolved);
    }

    void programDir_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("dir");
        QTest::newRow("build tree") << "/work/build/program/tamble"
                                    << "/work/build/program";
        QTest::newRow("root") << "/tamble"
                              << "/";
        QTest::newRow("no folder") << "tamble"
                                   << "";
    }
    void programDir()
    {
        QFETCH(QString, exe);
        QFETCH(QString, dir);
        QCOMPARE(TbStartup::programDir(exe), dir);
    }

    void userFolders_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("configHome");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("config");
        QTest::newRow("writable program folder keeps them beside the program")
            << true << "/home/anna/.local/share"
            << "/home/anna/.config"
            << ""
            << "";
        QTest::newRow("installed: the user's own folders") << false << "/home/anna/.local/share"
                                                           << "/home/anna/.config"
                                                           << "/home/anna/.local/share/tamble"
                                                           << "/home/anna/.config/tamble";
        QTest::newRow("no home to go to") << false << ""
                                          << ""
                                          << ""
                                          << "";
    }
    void userFolders()
    {
        QFETCH(bool, writable);
        QFETCH(QString, dataHome);
        QFETCH(QString, configHome);
        const TbStartup::UserFolders folders =
            TbStartup::userFolders(writable, dataHome, configHome);
        QTEST(folders.data, "data");
        QTEST(folders.config, "config");
    }
};

QTEST_GUILESS_MAIN(TestTbStartup)
#include "tst_tbstartup.moc"
