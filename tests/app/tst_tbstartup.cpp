// Which folder the program works in and which project file a command line means.

#include "TbStartup.h"

#include <QTest>

// Checks two path calculations of TbStartup against tables of strings: a file argument resolved
// against a start folder, and the folder part of an executable's path. Each _data slot fills the
// rows and the slot of the same name runs once per row, fetching the columns by name, so names and
// types must agree in both. The test creates none of the files it names.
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
        // Joined as /home/anna/../bob/./x.tb, then "anna/.." and "." drop out.
        QTest::newRow("relative with folders") << "../bob/./x.tb"
                                               << "/home/anna"
                                               << "/home/bob/x.tb";
        QTest::newRow("absolute stays") << "/media/usb/x.tb"
                                        << "/home/anna"
                                        << "/media/usb/x.tb";
        QTest::newRow("blank in name") << "Geburtstag Oma.tb"
                                       << "/tmp"
                                       << "/tmp/Geburtstag Oma.tb";
        // An empty argument must not turn into the start folder itself.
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
        // The root keeps its slash; only a path without any slash gives an empty folder.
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
};

// No window is needed, so this runs without a display.
QTEST_GUILESS_MAIN(TestTbStartup)
#include "tst_tbstartup.moc"
