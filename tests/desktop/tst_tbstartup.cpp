// Which folder the program works in, where the user's files go and which project file a
// command line means.

#include "TbStartup.h"

#include <QTest>

// Checks the path rules of TbStartup against tables of fixed inputs: how an argument becomes a
// project path, which folder a program path lies in, whether that folder counts as installed, and
// where the user's files go as a result. Qt Test runs each slot ending in _data first and then
// calls its partner once per row, so column names and types must match what the partner fetches.
// The groups don't feed each other: the installed flag in the userFolders rows is written by hand,
// not taken from isInstalled.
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
        // Joined to the start folder this is /home/anna/../bob/./x.tb; dropping the dot and
        // letting .. cancel anna leaves /home/bob/x.tb.
        QTest::newRow("relative with folders") << "../bob/./x.tb"
                                               << "/home/anna"
                                               << "/home/bob/x.tb";
        QTest::newRow("absolute stays") << "/media/usb/x.tb"
                                        << "/home/anna"
                                        << "/media/usb/x.tb";
        QTest::newRow("blank in name") << "Geburtstag Oma.tb"
                                       << "/tmp"
                                       << "/tmp/Geburtstag Oma.tb";
        // Joining an empty argument would yield the start folder itself, so empty has to come back
        // as empty.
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
        // The slash stays when nothing else is left, because an empty result already means a path
        // without a folder, as in the next row.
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

    // False is expected only where owner equals user and the folder is writable. Failing either
    // condition gives true, and the /usr/local/lib and /opt rows give true although both hold.
    void isInstalled_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<uint>("owner");
        QTest::addColumn<uint>("user");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("installed");
        QTest::newRow("build the user owns")
            << "/home/anna/tamble/build/program" << 1000u << 1000u << true << false;
        QTest::newRow("portable copy in the user's home")
            << "/home/anna/Tamble" << 1000u << 1000u << true << false;
        QTest::newRow("root running the installed program")
            << "/usr/local/lib/tamble" << 0u << 0u << true << true;
        QTest::newRow("a user running the installed program")
            << "/usr/lib/tamble" << 0u << 1000u << false << true;
        QTest::newRow("root-owned copy under /opt, run by root")
            << "/opt/tamble" << 0u << 0u << true << true;
        QTest::newRow("someone else's folder the user may write to")
            << "/srv/shared/tamble" << 1001u << 1000u << true << true;
        QTest::newRow("a folder of the user's own made read-only")
            << "/home/anna/Tamble" << 1000u << 1000u << false << true;
        // Here usr stands in the middle of the path, so a check that looked for it anywhere but at
        // the start would answer true.
        QTest::newRow("a folder merely named like a prefix")
            << "/home/anna/usr/tamble" << 1000u << 1000u << true << false;
    }
    void isInstalled()
    {
        QFETCH(QString, folder);
        QFETCH(uint, owner);
        QFETCH(uint, user);
        QFETCH(bool, writable);
        // QTEST fetches the expected value from the named column itself, so that column has no
        // QFETCH; its type must equal the type of the result.
        QTEST(TbStartup::isInstalled(folder, owner, user, writable), "installed");
    }

    void userFolders_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("configHome");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("config");
        QTest::newRow("a copy of the user's own keeps them beside the program")
            << false << "/home/anna/.local/share"
            << "/home/anna/.config"
            << ""
            << "";
        QTest::newRow("installed: the user's own folders") << true << "/home/anna/.local/share"
                                                           << "/home/anna/.config"
                                                           << "/home/anna/.local/share/tamble"
                                                           << "/home/anna/.config/tamble";
        // With no home the result stays empty; appending the name regardless would give /tamble at
        // the root of the disk.
        QTest::newRow("no home to go to") << true << ""
                                          << ""
                                          << ""
                                          << "";
    }
    void userFolders()
    {
        QFETCH(bool, installed);
        QFETCH(QString, dataHome);
        QFETCH(QString, configHome);
        const TbStartup::UserFolders folders =
            TbStartup::userFolders(installed, dataHome, configHome);
        QTEST(folders.data, "data");
        QTEST(folders.config, "config");
    }
};

QTEST_GUILESS_MAIN(TestTbStartup)
#include "tst_tbstartup.moc"
