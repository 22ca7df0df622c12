#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Test photos made by the tools that make such files in the world (ImageMagick, cwebp,
// heif-enc, exiftool; libheif's encoder where a HEIF file needs a container rotation, which
// heif-enc cannot write), from a colour chart drawn in code, and the colour reference made
// by Little CMS's own tificc. Profiles come from their Debian packages, Display P3 (and a
// LUT-based copy of it) is built with Little CMS.
namespace PhotoSamples {

// The names of the tools that are not installed; empty when all are.
QStringList missingTools();

// A 240 x 160 chart of 6 x 4 patches of 40 pixels, each of its own colour, upright.
QImage chart();
constexpr int Patch = 40;

// The profile of a name: "srgb", "adobergb", "prophoto" (colord-data), "p3" (built),
// "p3-lut" (the same colours as a LUT-based profile, which Qt cannot read), "cmyk"
// (Ghostscript's default CMYK), "broken" (a profile header over a ruined tag table). Empty
// when it is not installed.
QByteArray profile(const QString &name);

// The stored picture of an upright one under an EXIF orientation (1 to 8).
QImage stored(const QImage &upright, int orientation);

// Writes the chart under `profile` ("none" for none) as a file of `kind` ("jpeg", "png",
// "webp", "tiff", "heic", "avif"), stored under EXIF `orientation` (JPEG and TIFF: the
// Orientation tag; HEIC and AVIF: the container's irot/imir, with a matching EXIF block as
// phones write it), with a stored thumbnail (HEIC and AVIF) when asked. Returns the path,
// empty on failure (the reason in *why).
QString make(const QString &dir, const QString &name, const QString &kind, const QString &profile,
             int orientation, bool thumbnail, QString *why);

// The chart as Little CMS's tificc turns it into sRGB from `profile`; the chart itself
// for "none".
QImage reference(const QString &dir, const QString &profile, QString *why);

// Runs a tool; its output on success, a null array on failure (the reason in *why).
QByteArray run(const QString &tool, const QStringList &args, QString *why);

// CIE76 colour difference of two sRGB colours.
double deltaE(QRgb a, QRgb b);
// The mean CIE76 difference between two pictures of the chart (the same size, any scale),
// over the middle of every patch, away from its edges.
double chartDeltaE(const QImage &a, const QImage &b);

} // namespace PhotoSamples
