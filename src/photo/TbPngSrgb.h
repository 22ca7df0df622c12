#pragma once

#include <QByteArray>

// Marks a PNG file's colours as sRGB: the sRGB chunk right after the header (IHDR), which
// every colour-managed reader honours, in place of any other colour chunk (iCCP, gAMA,
// cHRM, an older sRGB). Works on the encoded bytes, so it serves whichever writer made
// them; a writer of its own may instead put chunk() after its IHDR.
class TbPngSrgb
{
public:
    // The whole chunk: length, "sRGB", the rendering intent (perceptual) and the CRC.
    static QByteArray chunk();
    // Inserts the chunk into an encoded PNG; false (bytes untouched) when they are no PNG.
    static bool mark(QByteArray &png);
    // Whether an encoded PNG carries the sRGB chunk before its picture data.
    static bool isMarked(const QByteArray &png);
};
