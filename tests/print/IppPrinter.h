#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A real IPP Everywhere printer for the print tests: CUPS's own ippeveprinter on a loopback
// port, with a spool folder of its own and the papers the test chooses, and a CUPS queue
// made for it the way the README tells users to (lpadmin -m everywhere). It takes jobs as
// PWG raster, keeps each one it receives as a file and prints nothing.
class IppPrinter
{
public:
    // A paper as IPP names and measures it (hundredths of a millimetre).
    struct Paper
    {
        QString name;
        int width = 0;
        int height = 0;
    };
    static Paper a4() { return {QStringLiteral("iso_a4_210x297mm"), 21000, 29700}; }
    static Paper letter() { return {QStringLiteral("na_letter_8.5x11in"), 21590, 27940}; }
    static Paper superB() { return {QStringLiteral("na_super-b_13x19in"), 33020, 48260}; }
    // The 28 balloon's sheet, 12.958 x 15.75 in.
    static Paper balloonSheet()
    {
        return {QStringLiteral("custom_balloon_329.13x400.05mm"), 32913, 40005};
    }

    ~IppPrinter();

    // Starts the printer and adds the queue; false, with the reason, when either fails.
    bool start(const QString &queue, const QList<Paper> &papers, QString &why);
    QString queue() const { return name; }
    // The jobs received so far, as raster files, oldest first.
    QStringList received() const;
    // The file of the first job received after `known` jobs, once it is complete; empty
    // when none came within timeoutMs.
    QString waitForJob(int known, int timeoutMs) const;

private:
    QProcess printer;
    QTemporaryDir folder;
    QString name;
};
