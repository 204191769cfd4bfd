#include "support/ui/ts_file.h"
#include "widgets/message_text.h"
#include "widgets/ui_language.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using tt::test::readTsFile;
using tt::test::translated;
using tt::test::TsFile;

namespace {

const QStringList kLanguages = {"ar", "cs", "de", "el", "es", "fa", "fr",
                                "he", "it", "nl", "pl", "ru", "tr", "uk"};
const QStringList kRightToLeft = {"ar", "fa", "he"};

// The markers Qt's arg() and the lower layers' formats fill, sorted, so that a translation
// may reorder them but not lose, add or repeat one.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(L?[1-9]|n|s|d|zu|lld)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    return found;
}

// Single ampersands: the mnemonic markers ("&&" is a literal ampersand).
int mnemonics(QString text)
{
    text.replace(QStringLiteral("&&"), QString());
    return static_cast<int>(text.count(QLatin1Char('&')));
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { m_language.apply(QStringLiteral("en")); }

    void everyLanguageHasItsFileAndIsBuiltIn()
    {
        QCOMPARE(tt::test::tsLanguages(), kLanguages);
        QStringList builtIn = tt::UiLanguage::available();
        QCOMPARE(builtIn.takeFirst(), QString("en"));
        QCOMPARE(builtIn, kLanguages);
    }

    void everyFileIsCompleteAndKeepsTheSourceMarkers_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : kLanguages)
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyFileIsCompleteAndKeepsTheSourceMarkers()
    {
        QFETCH(QString, code);
        const TsFile ts = readTsFile(code);
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QVERIFY(ts.language.startsWith(code));
        QVERIFY(ts.messages.size() > 100);
        QStringList faults;
        for (const auto& m : ts.messages) {
            const QString where = m.context + QStringLiteral(" \"") + m.source + QLatin1Char('"');
            // Each plural form stands alone: it may say "one" instead of %n, but nothing else.
            for (const QString& form : m.forms) {
                QStringList others = placeholders(form);
                others.removeAll(QStringLiteral("%n"));
                QStringList expected = placeholders(m.source);
                expected.removeAll(QStringLiteral("%n"));
                if (form.trimmed().isEmpty() || others != expected)
                    faults << QStringLiteral("plural form \"%1\" for %2").arg(form, where);
            }
            if (!m.type.isEmpty())
                faults << QStringLiteral("%1: %2").arg(m.type, where);
            else if (m.numerus)
                continue;
            else if (m.translation.trimmed().isEmpty())
                faults << QStringLiteral("empty: %1").arg(where);
            else if (placeholders(m.translation) != placeholders(m.source))
                faults << QStringLiteral("placeholders %1 for %2")
                              .arg(placeholders(m.translation).join(','), where);
            else if (mnemonics(m.translation) != mnemonics(m.source))
                faults << QStringLiteral("%1 mnemonics for %2")
                              .arg(mnemonics(m.translation))
                              .arg(where);
            // The copy buttons' arrows: right to left mirrors them to point at the mirrored
            // panes, so a turned arrow would point away.
            else if ((m.source == "<<" || m.source == ">>") && m.translation != m.source)
                faults << QStringLiteral("arrow turned: %1").arg(where);
            else if (m.source.endsWith(QChar(0x2026)) && !m.translation.endsWith(QChar(0x2026)))
                faults << QStringLiteral("no ellipsis: %1").arg(where);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        const QString direction = kRightToLeft.contains(code) ? "RTL" : "LTR";
        QCOMPARE(translated(ts, "QT_LAYOUT_DIRECTION"), direction);
    }

    void theLanguageSetsTheDirectionAndAnUnknownOneGivesEnglish()
    {
        QCOMPARE(m_language.apply("ar"), QString("ar"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(m_language.apply("de"), QString("de"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(m_language.apply("xx"), QString("en"));
        QCOMPARE(tt::messageUiText("Connection failed!"), QString("Connection failed!"));
    }

    void composedMessagesAreTranslatedLineByLine()
    {
        const TsFile de = readTsFile("de");
        QCOMPARE(m_language.apply("de"), QString("de"));
        const auto t = [&](const char* english) { return translated(de, english); };
        QVERIFY(t("Connection failed!") != "Connection failed!");
        // A table text, "label : value", a format with its parts, and a path that stays.
        const std::string english = "Connection failed!\n\nLimit : 255\nMax. 100 TV channels!\n"
                                    "/media/sda1/Limit : 1.ts";
        const QString expected = t("Connection failed!") + "\n\n" + t("Limit") + " : 255\n" +
                                 QString(t("Max. %1 %2!")).arg("100", t("TV channels")) +
                                 "\n/media/sda1/Limit : 1.ts";
        QCOMPARE(tt::messageUiText(english), expected);
        QCOMPARE(m_language.apply("en"), QString("en"));
        QCOMPARE(tt::messageUiText(english), QString::fromStdString(english));

        // Right to left, the values keep their own order inside the translated line.
        const TsFile ar = readTsFile("ar");
        QCOMPARE(m_language.apply("ar"), QString("ar"));
        const QString fsi(QChar(0x2068));
        const QString pdi(QChar(0x2069));
        QCOMPARE(tt::messageUiText("Disk full!\n\n1.5 KB needed, 0.0 Byte free"),
                 translated(ar, "Disk full!") + "\n\n" +
                     QString(translated(ar, "%1 needed, %2 free"))
                         .arg(fsi + "1.5 KB" + pdi, fsi + "0.0 Byte" + pdi));
        QCOMPARE(tt::messageUiText("Limit : 255"),
                 translated(ar, "Limit") + " : " + fsi + "255" + pdi);
    }

private:
    tt::UiLanguage m_language;
};

QTEST_MAIN(TestTranslationFiles)
#include "tst_translation_files.moc"
