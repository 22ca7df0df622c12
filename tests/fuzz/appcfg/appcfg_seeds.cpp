// Writes application configurations, as the program saves them and as hand-edited or
// foreign files look, as the seed corpus of the configuration fuzzer.
// Usage: appcfg_seeds FOLDER

#include "RdAppCfg.h"
#include "Scratch.h"
#include "SeedFolder.h"

#include <QFile>

namespace {

QByteArray saved(RdAppCfg cfg)
{
    const QString path = scratchFile(QStringLiteral("appcfg_seeds.xml"));
    if (!cfg.save(path))
        return {};
    QFile f(path);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    QFile::remove(path);
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    RdAppCfg used;
    used.setLastPictureViewFolder(QStringLiteral("/home/anna/Bilder/Geburtstag & Feier"));
    used.setLastLanguage(QStringLiteral("Deutsch"), QStringLiteral("./lang/tambler_de.qm"));
    used.printSeam = -3;
    used.setMainwndMaximized(true);
    return writeSeeds(
        argc, argv,
        {
            {"defaults", saved(RdAppCfg())},
            {"used", saved(used)},
            {"hand-edited", "<RdAppCfg>\n <MainwndMaximized>2</MainwndMaximized>\n <PrintSeam>"
                            " 12abc</PrintSeam>\n <LastLangName/>\n</RdAppCfg>\n"},
            {"foreign-root", "<!DOCTYPE vorneldoc>\n<RdProjStg/>\n"},
            {"namespaced", "<a:RdAppCfg xmlns:a=\"urn:x\"><LastLangName>x</LastLangName>"
                           "</a:RdAppCfg>"},
        });
}
