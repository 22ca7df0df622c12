#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// A printer's settings as one self-describing byte block: what the printer object keeps and
// the print dialog lets the user change. It is stored in the printer configuration file and
// handed to the next printer so that its dialog comes up as the user left it. The block
// starts with a magic word, a version and the platform that wrote it; then typed fields,
// each with its own tag and length, so that a reader skips what it does not know.
class DevModeBlock
{
public:
    // Each field is optional: a block applies only what it carries.
    struct Settings
    {
        std::optional<int> pageSizeId;                   // QPageSize::PageSizeId
        std::optional<double> pageWidthPt, pageHeightPt; // the paper in points
        std::optional<int> orientation;                  // QPageLayout::Orientation
        std::optional<int> colorMode;                    // QPrinter::ColorMode
        std::optional<int> duplex;                       // QPrinter::DuplexMode
        std::optional<int> copies;
        std::optional<bool> collate;
        std::optional<int> resolution;          // dots per inch
        std::optional<int> paperSource;         // QPrinter::PaperSource
        std::optional<int> pageOrder;           // QPrinter::PageOrder
        std::optional<QStringList> cupsOptions; // name, value, name, value...
    };

    DevModeBlock() = default;
    explicit DevModeBlock(const QByteArray &bytes);

    bool isEmpty() const;
    int size() const;
    const QByteArray &bytes() const;

    static DevModeBlock encode(const Settings &settings);
    // False when the block is not one of ours (magic, version or platform differ) or is
    // damaged; fields whose values are out of range are left out.
    bool decode(Settings &settings) const;

    // The platform written into blocks made here.
    static QByteArray platformTag();

private:
    QByteArray data;
};
