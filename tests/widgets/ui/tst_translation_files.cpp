#include "widgets/message_text.h"
#include "widgets/size_ui_text.h"
#include "widgets/ui_language.h"
#include "support/ui/ts_file.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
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

// The columns of a label's grab that hold ink, as [first, last]; {-1, -1} when none.
std::pair<int, int> inkColumns(const QImage& image)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

QImage labelGrab(const QString& text)
{
    QLabel label;
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
    label.resize(label.sizeHint().width() + 60, label.sizeHint().height());
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// True when text, shown in a label, has its last character at the left end: taking it away
// leaves every other pixel where it was, and the ink then starts further right.
bool endsAtTheLeft(const QString& text)
{
    const QImage whole = labelGrab(text);
    const QImage rest = labelGrab(text.chopped(1));
    const auto [wholeFirst, wholeLast] = inkColumns(whole);
    const auto [restFirst, restLast] = inkColumns(rest);
    if (whole.height() != rest.height() || restFirst < 0)
        return false;
    const int offset = whole.width() - rest.width();
    for (int x = restFirst; x <= restLast; ++x)
        for (int y = 0; y < rest.height(); ++y)
            if (rest.pixel(x, y) != whole.pixel(x + offset, y))
                return false;
    return wholeFirst < restFirst + offset && wholeLast == restLast + offset;
}

// A text without the direction marks and isolates the program puts in right to left.
QString withoutMarks(QString text)
{
    for (const char16_t mark : {u'\u200F', u'\u2066', u'\u2068', u'\u2069'})
        text.remove(QChar(mark));
    return text;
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

    // Each language by its own name, without a country.
    void languagesAreNamedWithoutTheirCountry()
    {
        QCOMPARE(tt::UiLanguage::nativeName("es"), QString("Español"));
        QCOMPARE(tt::UiLanguage::nativeName("de"), QString("Deutsch"));
        QCOMPARE(tt::UiLanguage::nativeName("en"), QString("English"));
        for (const QString& code : kLanguages) {
            const QString country = QLocale(code).nativeTerritoryName();
            const QStringList words = tt::UiLanguage::nativeName(code).split(QLatin1Char(' '));
            QVERIFY2(!words.contains(country), qPrintable(code));
        }
    }

    void theLanguageSetsTheDirectionAndAnUnknownOneGivesEnglish()
    {
        QCOMPARE(m_language.apply("ar"), QString("ar"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // Right to left, the style would cut a dialog button's text after its icon.
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons), 0);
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
        const QString expected = t("Connection failed!") + "\n\n" + t("Limit") + ": 255\n" +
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
        // The sizes in the language's units, whole bytes without a decimal.
        QCOMPARE(tt::messageUiText("Disk full!\n\n1.5 KB needed, 0.0 Byte free"),
                 translated(ar, "Disk full!") + "\n\n" +
                     QString(translated(ar, "%1 needed, %2 free"))
                         .arg(fsi + QString(translated(ar, "%1 KB")).arg("1.5") + pdi,
                              fsi + QString("0 ") + QChar(0x628) + QChar(0x627) + QChar(0x64A) +
                                  QChar(0x62A) + pdi));
        QCOMPARE(
            tt::messageUiText("Limit : 255"),
            QString(translated(ar, "%1 : %2")).arg(translated(ar, "Limit"), fsi + "255" + pdi));
    }

    void latinFirstTextsEndAtTheLeftInRightToLeft_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : kRightToLeft)
            QTest::newRow(qPrintable(code)) << code;
    }

    // A translation that starts with a Latin word ("LNB :", "PIN خاطئ!") still reads right
    // to left in a label: its colon or "!" is at the left end. Taking the mark away leaves
    // every other pixel where it was.
    void latinFirstTextsEndAtTheLeftInRightToLeft()
    {
        QFETCH(QString, code);
        const TsFile ts = readTsFile(code);
        QCOMPARE(m_language.apply(code), code);
        int checked = 0;
        int leftToRightWithoutMark = 0;
        QStringList faults;
        for (const auto& m : ts.messages) {
            const QString text = m.translation.trimmed();
            if (m.numerus || text.isEmpty() || text.at(0).script() != QChar::Script_Latin ||
                !(text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('!'))))
                continue;
            const QByteArray context = m.context.toUtf8();
            const QByteArray source = m.source.toUtf8();
            const QByteArray comment = m.comment.toUtf8();
            const QString shown =
                QCoreApplication::translate(context.constData(), source.constData(),
                                            comment.isEmpty() ? nullptr : comment.constData())
                    .trimmed();
            QCOMPARE(withoutMarks(shown), text);
            if (!endsAtTheLeft(shown))
                faults << text;
            if (!endsAtTheLeft(text))
                ++leftToRightWithoutMark;
            ++checked;
        }
        QVERIFY(checked > 5);
        // The leading Latin words stay one left-to-right piece: "22 KHz", not "KHz 22".
        const QString khz = QCoreApplication::translate("tt::SatelliteDialog", "22 KHz :");
        QVERIFY2(khz.startsWith(QString(QChar(0x200F)) + QChar(0x2066) + "22 KHz" + QChar(0x2069)),
                 qPrintable(khz));
        // Without the program's mark the same texts would run left to right: the check sees it.
        QCOMPARE(leftToRightWithoutMark, checked);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Sizes in the windows: the language's units and decimal sign, bytes as a plural and
    // without a decimal; English keeps "Byte" and "KB" as stbctl writes them.
    void sizesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("bytes");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en bytes") << "en" << 120.0 << 1 << "120 Byte";
        QTest::newRow("en KB") << "en" << 1536.0 << 1 << "1.5 KB";
        QTest::newRow("en whole") << "en" << 4294967296.0 << 0 << "4 GB";
        QTest::newRow("de") << "de" << 4294967296.0 << 1 << "4,0 GB";
        QTest::newRow("fr one byte") << "fr" << 1.0 << 1 << "1 octet";
        QTest::newRow("fr bytes") << "fr" << 120.0 << 1 << "120 octets";
        QTest::newRow("fr KB") << "fr" << 1536.0 << 1 << "1,5 Ko";
        QTest::newRow("ru bytes") << "ru" << 3.0 << 1 << "3 байта";
        QTest::newRow("ru MB") << "ru" << 1572864.0 << 1 << "1,5 МБ";
        QTest::newRow("uk GB") << "uk" << 1610612736.0 << 1 << "1,5 ГБ";
        QTest::newRow("pl bytes") << "pl" << 5.0 << 0 << "5 bajtów";
        QTest::newRow("tr") << "tr" << 1536.0 << 1 << "1,5 KB";
        QTest::newRow("el") << "el" << 1536.0 << 1 << "1,5 KB";
        // Western digits, and with them the decimal point.
        QTest::newRow("ar") << "ar" << 1536.0 << 1 << "1.5 كيلوبايت";
        QTest::newRow("fa") << "fa" << 1536.0 << 1 << "1.5 کیلوبایت";
        QTest::newRow("he") << "he" << 1536.0 << 1 << "1.5 KB";
    }

    void sizesFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(double, bytes);
        QFETCH(int, decimals);
        QFETCH(QString, shown);
        QCOMPARE(m_language.apply(code), code);
        QCOMPARE(withoutMarks(tt::sizeUiText(bytes, decimals)), shown);
        // The English sizes of a composed message become the same.
        if (decimals == 1) {
            const QString english = QString::fromStdString(
                bytes < 1024 ? std::to_string(static_cast<int>(bytes)) + ".0 Byte" : "");
            if (!english.isEmpty()) {
                QCOMPARE(withoutMarks(tt::sizeUiTextFromEnglish(english)), shown);
            }
        }
        QVERIFY(tt::sizeUiTextFromEnglish("/media/sda1/1.5 KB.ts").isNull());
    }

private:
    tt::UiLanguage m_language;
};

QTEST_MAIN(TestTranslationFiles)
#include "tst_translation_files.moc"
