#pragma once

class QImage;

// The face of a thumbnail whose file could not be decoded: a crossed-out picture and the
// words "Cannot read", so the cell does not look like a white picture still loading.
class UnreadableMark
{
public:
    // Draws the mark in the middle of `face`, leaving its border as it is.
    static void paint(QImage &face);
};
