#pragma once

#include <QByteArray>
#include <QString>

class DevModeBlock;
class QPrinter;

// The store of the printer the user last confirmed in the print dialog and its settings.
// The file holds the printer's name in Latin-1 (characters outside it become "?"), a line
// feed, the block's length as a 32-bit little-endian number and the block itself. The file
// comes from outside: a length or block that is not sound is ignored, never trusted.

// Reads TbPaths::printerConfigFile(). True when it produced a block we can apply;
// printerName is filled whenever the file could be read as far as the name.
bool loadPrinterCfg(DevModeBlock &block, QString &printerName);
// Rewrites the file whole through a temporary file; false (and the old file kept) when a
// write fails.
bool savePrinterCfg(const DevModeBlock &block, const QString &printerName);
// Makes printer use the settings in block; a block that is not ours changes nothing.
void applyDevMode(QPrinter &printer, const DevModeBlock &block);
// The settings the printer uses now, as a block.
DevModeBlock currentDevMode(const QPrinter &printer);

// The file's bytes read and written without touching a file.
bool parsePrinterCfg(const QByteArray &bytes, DevModeBlock &block, QString &printerName);
QByteArray formatPrinterCfg(const DevModeBlock &block, const QString &printerName);

// The largest block the store takes.
constexpr int MaxDevModeBlockSize = 1024 * 1024;
