// The value forms of the XML files: how numbers and caption texts are written and read.

#include "RdXmlHelpers.h"

#include <QDomDocument>
#include <QTest>

// The data functions list text and value pairs for the free helper functions, and the last two
// slots go through real DOM elements. One rule runs through the readers: input without a usable
// value leaves the caller's variable as it was, so a default set beforehand survives.
class TestRdXmlHelpers : public QObject
{
    Q_OBJECT

private slots:
    // The rows fix the form of printf's %g: six significant digits, no trailing zeros, and an
    // exponent below 1e-4 or from 1e6 on. So 1234567 is written as 1.23457e+06 and loses its last
    // digits, while 123456 stays exact.
    void formatReal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1.0 << "1";
        QTest::newRow("minus one") << -1.0 << "-1";
        QTest::newRow("tenth") << 0.1 << "0.1";
        QTest::newRow("twentieth") << 0.05 << "0.05";
        QTest::newRow("small switches to exponent") << 0.00001 << "1e-05";
        QTest::newRow("1e-4 stays decimal") << 0.0001 << "0.0001";
        QTest::newRow("six digits") << 0.70744225834 << "0.707442";
        QTest::newRow("large stays decimal") << 123456.0 << "123456";
        QTest::newRow("1e6 switches to exponent") << 1234567.0 << "1.23457e+06";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void formatReal()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(formatXmlReal(value), text);
    }

    // Parsing skips leading blanks, takes an optional sign and then digits, and stops at the first
    // character that doesn't fit: "65537abc" gives 65537 and "3.9" gives 3. Without a digit
    // directly after the sign there is no number.
    void parseInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("value");
        QTest::newRow("plain") << "42" << true << qint64(42);
        QTest::newRow("negative") << "-7" << true << qint64(-7);
        QTest::newRow("plus sign") << "+5" << true << qint64(5);
        QTest::newRow("leading blanks") << " \t\n 12" << true << qint64(12);
        QTest::newRow("trailing junk") << "65537abc" << true << qint64(65537);
        QTest::newRow("real takes integer part") << "3.9" << true << qint64(3);
        QTest::newRow("not a number") << "abc" << false << qint64(0);
        QTest::newRow("sign only") << "-" << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("blank between sign and digits") << "- 3" << false << qint64(0);
        // Too many digits is not an error: the value stops at the end of the 64-bit range and
        // still counts as read.
        QTest::newRow("overflow clamps")
            << "99999999999999999999999" << true << std::numeric_limits<qint64>::max();
        QTest::newRow("negative overflow clamps")
            << "-99999999999999999999999" << true << std::numeric_limits<qint64>::min();
    }
    void parseInt()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, value);
        // A value that no row expects, so the check below can tell an untouched variable from one
        // set to 0.
        qint64 out = -12345;
        QCOMPARE(parseLeadingInt(text, out), ok);
        QCOMPARE(out, ok ? value : qint64(-12345));
    }

    // The same leading-number rule as for integers, with a fraction and an exponent. The expected
    // values go through float as well, because 0.1 read at single precision and widened is not the
    // double 0.1.
    void parseReal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        // Values are read at single precision and widened.
        QTest::newRow("tenth") << "0.1" << true << double(0.1f);
        QTest::newRow("minus one") << "-1" << true << -1.0;
        QTest::newRow("exponent") << "1e-05" << true << double(1e-05f);
        QTest::newRow("exponent upper case with plus") << "1.5E+2" << true << 150.0;
        QTest::newRow("leading blanks, trailing junk") << "  2.5cm" << true << 2.5;
        QTest::newRow("point first") << ".5" << true << 0.5;
        QTest::newRow("point last") << "3." << true << 3.0;
        // An exponent counts only when digits follow it. Otherwise the number ends before the "e",
        // and the rest is ignored like other trailing text.
        QTest::newRow("exponent without digits is not read") << "2e" << true << 2.0;
        QTest::newRow("exponent sign without digits") << "2e-x" << true << 2.0;
        QTest::newRow("not a number") << "abc" << false << 0.0;
        QTest::newRow("point only") << "." << false << 0.0;
        // The words for special values are refused, so no NaN or infinity can come out of a file
        // this way.
        QTest::newRow("nan is not a number") << "nan" << false << 0.0;
        QTest::newRow("inf is not a number") << "inf" << false << 0.0;
        QTest::newRow("beyond float saturates")
            << "1e50" << true << double(std::numeric_limits<float>::max());
        // The two ends differ: too large a value stops at the largest float, too small a one
        // becomes 0. Both count as read.
        QTest::newRow("below float is zero") << "1e-50" << true << 0.0;
    }
    void parseReal()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        double out = -99.0;
        QCOMPARE(parseLeadingReal(text, out), ok);
        QCOMPARE(out, ok ? value : -99.0);
    }

    // The decoder turns Base64 into UTF-8 text but falls back to the input itself when no byte
    // comes out, so caption text stored unencoded is still shown.
    void content_data()
    {
        QTest::addColumn<QString>("encoded");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("empty") << ""
                               << "";
        // Each group of four characters gives three bytes: "PHA+" is "<p>", "SGk8" is "Hi<" and
        // "L3A+" is "/p>".
        QTest::newRow("plain") << "PHA+SGk8L3A+"
                               << "<p>Hi</p>";
        QTest::newRow("padding") << "YQ=="
                                 << "a";
        QTest::newRow("line breaks and blanks skipped") << "PHA+\nSGk8\r\n L3A+"
                                                        << "<p>Hi</p>";
        // The second group would decode to "abc", but nothing after the first padding sign is
        // read.
        QTest::newRow("stops at first =") << "YQ==YWJj"
                                          << "a";
        QTest::newRow("starts with = is taken as text") << "=abc"
                                                        << "=abc";
        QTest::newRow("no alphabet character is taken as text") << "!!! ..."
                                                                << "!!! ...";
        // One character carries six bits, too few for a byte, so the result is empty and the text
        // itself is returned.
        QTest::newRow("one character gives no byte") << "Y"
                                                     << "Y";
        // Base64 is pure ASCII, so the Latin-1 conversion loses nothing; the letters outside ASCII
        // are in the encoded bytes.
        QTest::newRow("utf-8") << QString::fromLatin1(QStringLiteral("Grüße ♥").toUtf8().toBase64())
                               << QStringLiteral("Grüße ♥");
    }
    void content()
    {
        QFETCH(QString, encoded);
        QFETCH(QString, decoded);
        QCOMPARE(decodeContent(encoded), decoded);
    }

    void contentRoundTrip()
    {
        // The balloon lies outside the 16-bit range: it is two code units in a QString and four
        // bytes in UTF-8, and both conversions must keep it whole.
        const QString html = QStringLiteral("<p style=\"font-size:12pt\">Alles Gute ♥ 🎈</p>");
        const QString encoded = encodeContent(html);
        QVERIFY(!encoded.contains(QLatin1Char('\n')));
        QCOMPARE(decodeContent(encoded), html);
        QCOMPARE(encodeContent(QString()), QString());
    }

    void readersLeaveValueOnNullOrJunk()
    {
        QDomDocument dom;
        QDomElement root = dom.createElement(QStringLiteral("r"));
        dom.appendChild(root);
        appendTextElement(dom, root, QStringLiteral("junk"), QStringLiteral("x1"));
        appendIntElement(dom, root, QStringLiteral("i"), -17);
        appendRealElement(dom, root, QStringLiteral("d"), 0.25);
        appendUIntElement(dom, root, QStringLiteral("u"), 0x30002);

        int i = 5;
        double d = 5;
        quint32 u = 5;
        QString s = QStringLiteral("keep");
        // A missing child yields a null element, for which the readers return false and don't
        // touch the variable.
        QVERIFY(!readElementInt(root.firstChildElement(QStringLiteral("missing")), i));
        QVERIFY(!readElementReal(QDomElement(), d));
        QVERIFY(!readElementText(QDomElement(), s));
        QCOMPARE(s, QStringLiteral("keep"));
        // The result says whether the element is there, not whether its text was a number: "x1"
        // gives true although the value stays 5. Callers can't use it to detect a bad number.
        QVERIFY(readElementInt(root.firstChildElement(QStringLiteral("junk")), i));
        QVERIFY(readElementReal(root.firstChildElement(QStringLiteral("junk")), d));
        QCOMPARE(i, 5);
        QCOMPARE(d, 5.0);

        QVERIFY(readElementInt(root.firstChildElement(QStringLiteral("i")), i));
        QCOMPARE(i, -17);
        QVERIFY(readElementReal(root.firstChildElement(QStringLiteral("d")), d));
        QCOMPARE(d, 0.25);
        QVERIFY(readElementUInt(root.firstChildElement(QStringLiteral("u")), u));
        QCOMPARE(u, quint32(0x30002));
        // The text reader takes any content, so the same element that held no number is read here
        // as "x1".
        QVERIFY(readElementText(root.firstChildElement(QStringLiteral("junk")), s));
        QCOMPARE(s, QStringLiteral("x1"));
    }

    void intReaderClampsToInt()
    {
        QDomDocument dom;
        QDomElement root = dom.createElement(QStringLiteral("r"));
        dom.appendChild(root);
        // This is 2 to the power of 32. Cutting it down to 32 bits would give 0, so the expected
        // largest int shows that the value is clamped and not truncated.
        appendTextElement(dom, root, QStringLiteral("big"), QStringLiteral("4294967296"));
        int i = 0;
        readElementInt(root.firstChildElement(QStringLiteral("big")), i);
        QCOMPARE(i, std::numeric_limits<int>::max());
    }
};

QTEST_GUILESS_MAIN(TestRdXmlHelpers)
#include "tst_rdxmlhelpers.moc"
