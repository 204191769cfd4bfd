/*
 * Checks that the window's change reports, built from one DiffReport, carry the same facts as
 * stbctl's English text in several UI languages. Most tests apply a language through m_language,
 * build two databases that differ in every kind of change, and compare the translated counts,
 * lines and layout direction with the English rendering. cleanup returns to English and calls
 * forgetModalActions. Further tests cover the History column, the plural forms of counted messages
 * and the duplicates heading.
 */
#include "app/receiver_history.h"
#include "app/ui/backup_file_chooser.h"
#include "app/ui/changes_dialog.h"
#include "app/ui/changes_question.h"
#include "app/ui/duplicates_dialog.h"
#include "app/ui/history_dialog.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_prompter.h"
#include "channeldb/backup_file.h"
#include "channeldb/database_check.h"
#include "channeldb/database_diff.h"
#include "channeldb/sat_list_rebuild.h"
#include "support/every_change.h"
#include "support/fake_player_launcher.h"
#include "support/fake_reachability.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/ui/ts_file.h"
#include "support/ui/ui_support.h"
#include "widgets/diff_report_text.h"
#include "widgets/message_text.h"
#include "widgets/ui_language.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>

#include <chrono>
#include <memory>

using tt::test::readTsFile;
using tt::test::translated;
using tt::test::whenModal;

namespace {

// "compare with backup…" always takes the file the test names.
class FixedFile : public tt::BackupFileChooser
{
public:
    // Every chooser returns the path given to the constructor.
    explicit FixedFile(std::string path) : m_path(std::move(path)) {}
    std::optional<std::string> chooseSavePath(const std::string&) override { return m_path; }
    std::optional<std::string> chooseOpenPath(const std::string&) override { return m_path; }
    std::optional<std::string> chooseXmlSavePath(const std::string&) override { return m_path; }
    std::optional<std::string> chooseXmlOpenPath(const std::string&) override { return m_path; }
    std::optional<std::string> chooseListSavePath(const std::string&) override { return m_path; }

private:
    std::string m_path;
};

// A change's values as the window may show them: the settings' words ("Off", "Auto") in the
// language's words, as the editors' choices show them.
bool showsValue(const QString& line, const std::string& value)
{
    // A value counts as shown if it appears as it is or as its translation in the "Choice"
    // context, for example a setting's "Off" shown in the language's word.
    return line.contains(QString::fromStdString(value)) ||
           line.contains(tt::uiText("Choice", value));
}

QStringList lines(const QString& text)
{
    // Empty strings are dropped, so blank separator lines and a trailing newline are not counted.
    QStringList all = text.split(QLatin1Char('\n'));
    all.removeAll(QString());
    return all;
}

// Where a line of the report starts, as the user sees it: at the right in a right-to-left
// window.
bool startsAtTheRight(QPlainTextEdit* report, int block)
{
    // A line counts as starting at the right when the cursor rectangle at the start of its block
    // lies beyond half the viewport width; a left-aligned line starts near x = 0 and fails.
    QTextCursor at(report->document()->findBlockByNumber(block));
    return report->cursorRect(at).x() > report->viewport()->width() / 2;
}

} // namespace

class TestChangeReports : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        tt::test::forgetModalActions();
        // Back to English, so a test that changed the language does not affect the next one.
        m_language.apply(QStringLiteral("en"));
    }

    // The window's report and stbctl's come from one list of changes: the same counts, the
    // same values in every line, and in English the very same text.
    void bothRenderingsCarryTheSameFacts_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : {"en", "de", "ar", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void bothRenderingsCarryTheSameFacts()
    {
        QFETCH(QString, code);
        // The row fails unless apply reports the requested code as the one now in effect.
        QCOMPARE(m_language.apply(code), code);
        const auto [a, b] = tt::test::databasesWithEveryChange();
        const tt::DiffReport report = tt::diffReport(a, b, tt::NameCharset::Iso8859_1);

        const auto englishCounts = tt::diffCountLines(report);
        const QStringList shownCounts = tt::diffCountUiLines(report);
        // The window and stbctl give one line per count, in the same number.
        QCOMPARE(shownCounts.size(), static_cast<qsizetype>(englishCounts.size()));
        for (std::size_t i = 0; i < englishCounts.size(); ++i) {
            const QString n = QString::number(report.counts[i]);
            // The English count line must end in ": " and the number, while the shown line only
            // has to contain the number somewhere.
            QVERIFY(QString::fromStdString(englishCounts[i]).endsWith(QStringLiteral(": ") + n));
            QVERIFY2(shownCounts[static_cast<qsizetype>(i)].contains(n),
                     qPrintable(shownCounts[static_cast<qsizetype>(i)]));
        }

        // The fixture must yield at least 24 changes for the per-line checks below to apply.
        QVERIFY(report.changes.size() >= 24);
        for (const tt::DiffChange& change : report.changes) {
            const std::string english = tt::diffChangeLine(change);
            const QString shown = tt::diffChangeUiLine(change);
            // A change's own values and those of each of its reasons are checked together, and
            // each must appear in both lines.
            std::vector<std::string> values = change.values;
            for (const tt::DiffReason& reason : change.reasons)
                values.insert(values.end(), reason.values.begin(), reason.values.end());
            for (const std::string& value : values) {
                QVERIFY2(english.find(value) != std::string::npos, english.c_str());
                QVERIFY2(showsValue(shown, value), qPrintable(shown + QStringLiteral(" lacks ") +
                                                              QString::fromStdString(value)));
            }
            // Outside English the shown line must differ from the English one, so an untranslated
            // line fails.
            if (code != QLatin1String("en"))
                QVERIFY2(shown != QString::fromStdString(english), english.c_str());
        }

        const QString whole = tt::diffReportUiText(report);
        // The whole UI text has one non-empty line per count plus one per change.
        QCOMPARE(lines(whole).size(),
                 static_cast<qsizetype>(englishCounts.size() + report.changes.size()));
        if (code == QLatin1String("en")) {
            // The English window reads as stbctl writes.
            QCOMPARE(whole, QString::fromStdString(tt::changesText(report)));
            // An empty report reads "No changes." in English, and otherwise that text's
            // translation from the language's .ts file in the DiffReport context.
            QCOMPARE(tt::diffReportUiText(tt::DiffReport{}), QStringLiteral("No changes."));
        } else {
            QCOMPARE(tt::diffReportUiText(tt::DiffReport{}),
                     translated(readTsFile(code), "No changes.", "DiffReport"));
        }
    }

    // "compare with backup…" in German and Arabic: the report in the language, each value
    // in its own direction, and in Arabic every line laid out from the right.
    void compareWindowShowsTheReportInTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("de") << QStringLiteral("de");
        QTest::newRow("ar") << QStringLiteral("ar");
    }

    void compareWindowShowsTheReportInTheLanguage()
    {
        QFETCH(QString, code);
        QCOMPARE(m_language.apply(code), code);
        const bool rightToLeft = code == QLatin1String("ar");
        const auto [a, b] = tt::test::databasesWithEveryChange();
        tt::test::TempDir dir;
        const std::string backup = dir.file("before.ech");
        QVERIFY(!tt::exportBackup(backup, a));

        tt::MemorySettingsStore settings;
        tt::test::FakeReachability reachability;
        tt::test::ScriptedPrompter prompter;
        tt::test::FakePlayerLauncher player;
        FixedFile files(backup);
        tt::MainWindowPorts ports(settings, reachability, prompter, player);
        ports.files = &files;
        ports.workingFolder = dir.str();
        tt::MainWindow window(ports);
        // The model holds b and the backup file holds a, so comparing with the backup should give
        // diffReport(a, b).
        window.model().images() = b;
        window.model().satList() = tt::rebuildSatList(b);
        window.model().showMode(tt::kModeTv);
        window.refillAll();
        window.show();

        QString text;
        bool fromTheRight = false;
        // Starts true and is combined with each non-empty block, so a single left-aligned line
        // makes it false.
        bool everyLineFromTheRight = true;
        Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<tt::ChangesDialog*>(modal);
            QVERIFY(dialog);
            QPlainTextEdit* report = dialog->report();
            text = report->toPlainText();
            direction = report->document()->defaultTextOption().textDirection();
            fromTheRight = startsAtTheRight(report, 0);
            for (int block = 0; block < report->document()->blockCount(); ++block) {
                if (!report->document()->findBlockByNumber(block).text().isEmpty())
                    everyLineFromTheRight =
                        everyLineFromTheRight && startsAtTheRight(report, block);
            }
            dialog->reject();
        });
        window.action(QStringLiteral("compare with backup\u2026"))->trigger();
        // Comparing must not show any prompt.
        QVERIFY(prompter.texts().empty());

        // Uses the window's own name charset, so the expected text is built the same way as the
        // dialog's.
        const tt::DiffReport report = tt::diffReport(a, b, window.model().nameCharset());
        QCOMPARE(text, tt::diffReportUiText(report));
        // No line is stbctl's English one.
        const QStringList shown = lines(text);
        const QStringList english = lines(QString::fromStdString(tt::changesText(report)));
        QCOMPARE(shown.size(), english.size());
        // Each line must differ from the English line at the same index.
        for (qsizetype i = 0; i < shown.size(); ++i)
            QVERIFY2(shown[i] != english[i], qPrintable(english[i]));
        QVERIFY(shown.contains(tt::diffChangeUiLine(report.changes.front())));

        QCOMPARE(direction, rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QCOMPARE(fromTheRight, rightToLeft);
        if (rightToLeft) {
            QVERIFY(everyLineFromTheRight);
            // A name keeps its own direction inside the Arabic line.
            const std::string& name = report.changes.front().values.front();
            QVERIFY(text.contains(QChar(0x2068) + QString::fromStdString(name) + QChar(0x2069)));
        }
    }

    // The "Update STB?" question shows the same report: its counts and lines translated and,
    // in Arabic, running right to left.
    void updateQuestionShowsTheChangesInArabic()
    {
        QCOMPARE(m_language.apply("ar"), QString("ar"));
        const auto [a, b] = tt::test::databasesWithEveryChange();
        const tt::DiffReport report = tt::diffReport(a, b, tt::NameCharset::Iso8859_1);
        // A real QtPrompter, so the actual ChangesQuestion box opens and is driven by the
        // callback.
        tt::QtPrompter prompter;
        QString counts;
        QString changes;
        bool fromTheRight = false;
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<tt::ChangesQuestion*>(modal);
            QVERIFY(box);
            // The lines are read only after clicking the button, and the button is clicked only
            // when they are not already shown.
            if (!box->changesShown())
                box->changesButton()->click();
            counts = box->counts()->text();
            changes = box->lines()->toPlainText();
            fromTheRight = startsAtTheRight(box->lines(), 0);
            box->reject();
        });
        // The box was rejected, so the question returns false.
        QVERIFY(!prompter.questionWithDetails("Update STB?", report));
        QCOMPARE(counts, tt::diffCountUiLines(report).join(QLatin1Char('\n')));
        // No English word "channels" may remain in the counts, so they must be translated.
        QVERIFY(!counts.contains(QLatin1String("channels")));
        QCOMPARE(changes, tt::diffChangesUiText(report));
        QVERIFY(fromTheRight);
    }

    // The History window's change column: the counts in the language, in German here.
    void historyColumnShowsTheCountsInGerman()
    {
        QCOMPARE(m_language.apply("de"), QString("de"));
        const auto [a, b] = tt::test::databasesWithEveryChange();
        tt::test::TempDir root;
        const tt::ReceiverHistory history(root.str(), {});
        // A fixed timestamp. The sent entry is one hour later, so it is the newest and appears in
        // row 0.
        const auto at = std::chrono::system_clock::from_time_t(1'700'000'000);
        QVERIFY(history.save("127.0.0.1", tt::HistoryKind::Downloaded, a, at));
        QVERIFY(history.save("127.0.0.1", tt::HistoryKind::Sent, b, at + std::chrono::hours(1)));
        tt::HistoryDialog dialog(history, {}, true, "Verlauf");
        dialog.show();
        const QString newest = dialog.list()->topLevelItem(0)->text(5);
        const auto entries = history.listAll();
        // The newest entry holds a diff against the entry before it; the oldest has none, so its
        // column 5 is empty.
        QVERIFY(entries[0].sincePrevious);
        QCOMPARE(newest, tt::diffCountsSummaryUiText(tt::diffReport(*entries[0].sincePrevious)));
        QVERIFY2(newest.startsWith(QStringLiteral("Sender hinzugefügt: ")) &&
                     !newest.contains(QLatin1String("channels")),
                 qPrintable(newest));
        QCOMPARE(dialog.list()->topLevelItem(1)->text(5), QString());
    }

    // Counts with a noun take the language's plural forms; English keeps its own lines.
    void countsTakeTheLanguagesPluralForms_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("shown");
        // Russian uses different forms for 22 and 25 and Polish for 3 and 5, so the rows test each
        // language's plural rules and not a single plural.
        const struct
        {
            const char* code;
            const char* english;
            const char* shown;
        } cases[] = {
            {"en", "1 file was not copied:", "1 file was not copied:"},
            {"en", "chdata.dat: 3 bytes differ", "chdata.dat: 3 bytes differ"},
            {"de", "1 file was not copied:", "1 Datei wurde nicht kopiert:"},
            {"de", "3 files were not copied:", "3 Dateien wurden nicht kopiert:"},
            {"ru", "22 files were not copied:", "Не скопированы 22 файла:"},
            {"ru", "25 files were not copied:", "Не скопировано 25 файлов:"},
            {"ru", "chdata.dat: 1 byte differs", "chdata.dat: отличается 1 байт"},
            {"ru", "menudata.dat: 3 bytes differ", "menudata.dat: отличаются 3 байта"},
            {"pl", "Delete 5 history entries?", "Usunąć 5 wpisów historii?"},
            {"pl", "Delete 3 history entries?", "Usunąć 3 wpisy historii?"},
            {"cs", "2 names of the listing cannot be files and were left out:",
             "2 názvy z výpisu nemohou být soubory a byly vynechány:"},
            // The counts of a checked update that found the receiver holding something else.
            {"de", "channels added: 3", "Sender hinzugefügt: 3"},
            {"en", "channels added: 3", "channels added: 3"},
        };
        // Each row is named after its English text.
        for (const auto& c : cases)
            QTest::newRow(c.english) << QString::fromLatin1(c.code) << QString::fromUtf8(c.english)
                                     << QString::fromUtf8(c.shown);
    }

    void countsTakeTheLanguagesPluralForms()
    {
        QFETCH(QString, code);
        QFETCH(QString, english);
        QFETCH(QString, shown);
        QCOMPARE(m_language.apply(code), code);
        QCOMPARE(tt::messageUiText(english.toStdString()), shown);
    }

    void duplicatesHeadingCountsInTheLanguage()
    {
        tt::DuplicateGroup group;
        group.positions = {3, 9};
        group.text = "ZDF (19.2E 11953/H sid 28006)";
        // One group of two copies, so one channel has duplicates and one copy would be deleted.
        group.copies = {{3, "TV 4", "ZDF", {1}}, {9, "TV 10", "ZDF HD", {}}};
        // Builds a new dialog on each call, so the heading is made in the language in effect at
        // that moment. The heading is the first label whose text contains ';'.
        const auto heading = [&] {
            tt::DuplicatesDialog dialog({group}, "torin-twin");
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                if (label->text().contains(QLatin1Char(';')))
                    return label->text();
            }
            return QString();
        };
        QCOMPARE(heading(), QStringLiteral("1 channel with duplicates; 1 copy would be deleted, "
                                           "the copy ticked in each group kept:"));
        // After switching to Russian the same group must give the Russian heading.
        QCOMPARE(m_language.apply("ru"), QString("ru"));
        QCOMPARE(heading(), QStringLiteral("1 канал с дубликатами; будет удалена 1 копия, в "
                                           "каждой группе остаётся отмеченная копия:"));
    }

private:
    tt::UiLanguage m_language;
};

QTEST_MAIN(TestChangeReports)
#include "tst_change_reports.moc"
