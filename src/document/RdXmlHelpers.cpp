/*
 * Converts values to and from the text of XML elements. The append functions format a value and
 * add it through appendTextElement. The read functions return false only for a missing element; a
 * number that cannot be parsed leaves the target unchanged and still returns true, so callers set
 * their fallback value beforehand. Numbers are read from the start of the text and whatever
 * follows them is ignored.
 */
#include "RdXmlHelpers.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomText>

#include <limits>

namespace {

// ASCII digits only: QChar::isDigit also accepts digits of other scripts, for which subtracting
// '0' gives no digit value.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype skipSpace(const QString &text, qsizetype i)
{
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

int base64Value(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return u - 'A';
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 26;
    if (u >= '0' && u <= '9')
        return u - '0' + 52;
    if (u == '+')
        return 62;
    if (u == '/')
        return 63;
    return -1;
}

} // namespace

bool appendTextElement(QDomDocument &doc, QDomElement &parent, const QString &tag,
                       const QString &text)
{
    QDomElement e = doc.createElement(tag);
    parent.appendChild(e);
    e.appendChild(doc.createTextNode(text));
    return true;
}

bool appendIntElement(QDomDocument &doc, QDomElement &parent, const QString &tag, int value)
{
    return appendTextElement(doc, parent, tag, QString::number(value));
}

bool appendUIntElement(QDomDocument &doc, QDomElement &parent, const QString &tag, quint32 value)
{
    return appendTextElement(doc, parent, tag, QString::number(value));
}

bool appendRealElement(QDomDocument &doc, QDomElement &parent, const QString &tag, double value)
{
    return appendTextElement(doc, parent, tag, formatXmlReal(value));
}

bool readElementText(const QDomElement &element, QString &out)
{
    if (element.isNull())
        return false;
    out = element.text();
    return true;
}

bool readElementInt(const QDomElement &element, int &out)
{
    if (element.isNull())
        return false;
    qint64 value = 0;
    if (parseLeadingInt(element.text(), value)) {
        // Clamped rather than cut to 32 bits: 3000000000 becomes 2147483647.
        value = qBound(qint64(std::numeric_limits<int>::min()), value,
                       qint64(std::numeric_limits<int>::max()));
        out = int(value);
    }
    return true;
}

bool readElementUInt(const QDomElement &element, quint32 &out)
{
    if (element.isNull())
        return false;
    // Values too large for 32 bits keep their low bits, so 4294967297 gives 1.
    qint64 value = 0;
    if (parseLeadingInt(element.text(), value))
        out = quint32(value); // a negative value wraps, as an unsigned word does
    return true;
}

bool readElementReal(const QDomElement &element, double &out)
{
    if (element.isNull())
        return false;
    double value = 0;
    if (parseLeadingReal(element.text(), value))
        out = value;
    return true;
}

// Saving rounds: 0.33333333 is written as 0.333333, so a reloaded value can differ slightly from
// the one in memory.
QString formatXmlReal(double value)
{
    // Six significant digits, trailing zeros removed, exponent below 1e-4 and from 1e6.
    return QString::number(value, 'g', 6);
}

// Reads " -12px" as -12. Text with no digit after the optional sign returns false and leaves `out`
// alone.
bool parseLeadingInt(const QString &text, qint64 &out)
{
    qsizetype i = skipSpace(text, 0);
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i >= text.size() || !isDigit(text.at(i)))
        return false;
    // Accumulate as a negative number so that the most negative value fits; clamp on
    // overflow instead of wrapping.
    constexpr qint64 limit = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; i < text.size() && isDigit(text.at(i)); ++i) {
        const int digit = text.at(i).unicode() - '0';
        // The division rounds towards zero, which makes the test exact: after 922337203685477580 a
        // digit 8 still fits as the minimum, while a 9 clamps. Once clamped, the value stays at
        // the limit for all further digits.
        if (value < (limit + digit) / 10) {
            value = limit;
            continue;
        }
        value = value * 10 - digit;
    }
    // The minimum has no positive counterpart in 64 bits, so negating it would overflow; it
    // becomes the maximum instead.
    if (!negative)
        value = value == limit ? std::numeric_limits<qint64>::max() : -value;
    out = value;
    return true;
}

bool parseLeadingReal(const QString &text, double &out)
{
    const qsizetype start = skipSpace(text, 0);
    qsizetype i = start;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    for (; i < text.size() && isDigit(text.at(i)); ++i)
        ++digits;
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        ++i;
        for (; i < text.size() && isDigit(text.at(i)); ++i)
            ++digits;
    }
    // Digits on either side of the point count, so ".5" and "5." pass while "-" and "." are
    // refused.
    if (digits == 0)
        return false;
    // An exponent counts only when at least one digit follows it.
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < text.size() && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
            ++j;
        // In "2em" no digit follows the e, so `i` stays before it and the text reads as 2.
        if (j < text.size() && isDigit(text.at(j))) {
            while (j < text.size() && isDigit(text.at(j)))
                ++j;
            i = j;
        }
    }
    bool ok = false;
    // Read at single precision, as the files were always read, then widen.
    const float value = text.mid(start, i - start).toLatin1().toFloat(&ok);
    if (!ok) {
        // Out of float range: toFloat refuses it; keep the sign and saturate.
        const double wide = text.mid(start, i - start).toLatin1().toDouble(&ok);
        // 1e39 is too large for a float but fits a double, so it ends up as the largest float,
        // about 3.4e38.
        if (!ok)
            return false;
        out = double(float(qBound(-double(std::numeric_limits<float>::max()), wide,
                                  double(std::numeric_limits<float>::max()))));
        return true;
    }
    out = double(value);
    return true;
}

QString encodeContent(const QString &content)
{
    return QString::fromLatin1(content.toUtf8().toBase64());
}

// Collects six bits per character and emits a byte whenever eight are there. "TQ==" gives 19 and
// 16, together 1232 in 12 bits; shifted right by 4 that is 77, the letter M, and the 4 bits left
// over are dropped.
QString decodeContent(const QString &encoded)
{
    QByteArray bytes;
    quint32 bits = 0;
    int bitCount = 0;
    for (const QChar c : encoded) {
        if (c == QLatin1Char('='))
            break;
        const int v = base64Value(c);
        // Characters outside the alphabet, such as line breaks, are skipped and do not end the
        // text.
        if (v < 0)
            continue;
        bits = (bits << 6) | quint32(v);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.append(char((bits >> bitCount) & 0xff));
        }
    }
    // When no whole byte comes out, the input is returned as it stands; an empty text stays empty.
    if (bytes.isEmpty())
        return encoded;
    return QString::fromUtf8(bytes);
}
