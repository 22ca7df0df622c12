#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class TbDesignHost;

// Writes the page that a print would send, without a printer: a PDF of the paper's size
// with the captions as text, or a PNG at a chosen resolution that records the paper's
// size. The target is written through a temporary file: it is either the whole page or
// what was there before.
class TbExporter
{
    Q_DECLARE_TR_FUNCTIONS(TbExporter)

public:
    static constexpr int DefaultPpi = 300;
    static constexpr int MinPpi = 36;
    static constexpr int MaxPpi = 600;

    static bool exportPdf(TbDesignHost *host, const QString &path, QString *error = nullptr);
    static bool exportPng(TbDesignHost *host, const QString &path, int ppi = DefaultPpi,
                          QString *error = nullptr);

    // The steps of an export: the file's bytes made in memory (empty, with `error`, when the
    // page cannot be made), and those bytes written in place of `path`.
    static QByteArray pdfPage(TbDesignHost *host, const QString &title, QString *error);
    static QByteArray pngPage(TbDesignHost *host, int ppi, QString *error);
    static bool writeFile(const QString &path, const QByteArray &bytes, QString *error);
};
