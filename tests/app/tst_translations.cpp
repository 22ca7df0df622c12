// The shipped translations: each of the 23 files in the program folder's "lang" translates
// every string the sources mark for translation (as lupdate finds them now, so a string
// added without a translation fails here), turns the layout right to left exactly for
// Arabic and Hebrew, leaves no English behind but names, and every character it shows has
// a glyph in a font installed on this machine.

#include <QDir>
#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

struct SourceString
{
    QString context;
    QString source;
    QString comment;
};

// Left as they are in every language: the program's name, paper names, the titles of two
// panes that are never shown as windows, and the name of English itself.
const QStringList KeptEverywhere = {
    QStringLiteral("Tamble"),
    QStringLiteral("A4"),
    QStringLiteral("A3+"),
    QStringLiteral("TBLeftCtrlPane"),
    QStringLiteral("TbPrjCtrlPane"),
    QStringLiteral("English"),
    QStringLiteral("QT_LAYOUT_DIRECTION"),
};

QString langDir()
{
    return QStringLiteral(TAMBLE_PROGRAM_DIR "/lang");
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private:
    QList<SourceString> strings;

private slots:
    void initTestCase()
    {
        // What the sources ask to translate today, in the form the refresh target uses.
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString ts = tmp.filePath(QStringLiteral("sources.ts"));
        QStringList args{QStringLiteral("-silent"), QStringLiteral("-locations"),
                         QStringLiteral("none")};
        args << QStringLiteral(TAMBLE_TRANSLATED_SOURCES).split(QLatin1Char('|'));
        args << QStringLiteral("-ts") << ts;
        QCOMPARE(QProcess::execute(QStringLiteral(TAMBLE_LUPDATE), args), 0);

        QFile f(ts);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QString context;
        SourceString current;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                current = SourceString{context, {}, {}};
            else if (xml.name() == QLatin1String("source"))
                current.source = xml.readElementText();
            else if (xml.name() == QLatin1String("comment"))
                current.comment = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                strings.append(current);
        }
        QVERIFY(!xml.hasError());
        QVERIFY2(strings.size() > 40, "lupdate found too few strings in the sources");
    }

    void everyStringTranslated_data()
    {
        QTest::addColumn<QString>("code");
        const QStringList files =
            QDir(langDir()).entryList({QStringLiteral("tambler_*.qm")}, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 23);
        for (const QString &file : files) {
            const QString code = file.mid(8, file.size() - 11);
            QTest::newRow(qPrintable(code)) << code;
        }
    }
    void everyStringTranslated()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(translator.load(langDir() + QStringLiteral("/tambler_") + code +
                                QStringLiteral(".qm")));

        QStringList missing;
        QStringList english;
        for (const SourceString &s : std::as_const(strings)) {
            const QString t =
                translator.translate(qPrintable(s.context), qPrintable(s.source),
                                     s.comment.isEmpty() ? nullptr : qPrintable(s.comment));
            if (t.isEmpty())
                missing << s.context + QStringLiteral("/") + s.source;
            else if (code != QLatin1String("en") && t == s.source &&
                     !KeptEverywhere.contains(s.source))
                english << s.source;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("untranslated: ") +
                                               missing.join(QStringLiteral(" | "))));
        QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("left in English: ") +
                                               english.join(QStringLiteral(" | "))));

        const bool rtl = code == QLatin1String("ar") || code == QLatin1String("iw");
        QCOMPARE(translator.translate("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                      "Translate this string to the string 'LTR' in "
                                      "left-to-right languages or to 'RTL' in right-to-left "
                                      "languages (such as Hebrew and Arabic) to get proper "
                                      "widget layout."),
                 rtl ? QStringLiteral("RTL") : QStringLiteral("LTR"));
    }

    void everyCharacterHasAGlyph_data() { everyStringTranslated_data(); }
    void everyCharacterHasAGlyph()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(translator.load(langDir() + QStringLiteral("/tambler_") + code +
                                QStringLiteral(".qm")));
        // The interface's font at the size a language change sets; other scripts come from
        // the fonts the system falls back to, as on screen.
        QFont font = QGuiApplication::font();
        font.setPointSize(9);

        QStringList boxes;
        for (const SourceString &s : std::as_const(strings)) {
            const QString text =
                translator.translate(qPrintable(s.context), qPrintable(s.source),
                                     s.comment.isEmpty() ? nullptr : qPrintable(s.comment));
            if (text.isEmpty())
                continue;
            QTextLayout layout(text, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            bool complete = !runs.isEmpty();
            for (const QGlyphRun &run : runs) {
                if (run.glyphIndexes().contains(0))
                    complete = false;
            }
            if (!complete)
                boxes << text;
        }
        QVERIFY2(boxes.isEmpty(), qPrintable(QStringLiteral("characters without a glyph in: ") +
                                             boxes.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
