/*
 * Tests the windows shown around a transfer. ProgressWindow and BusyWindow take a worker function
 * in run; the worker reports through a TransferSink and ends the run with requestClose, while
 * OverwriteDialog asks whether to replace one file. The scripted prompter records every message
 * and question and supplies the answers. The fake clock records the waits the windows take, so
 * timings are checked by count rather than by real time. Where a test must act while run or exec
 * blocks, it queues that action beforehand with a zero-delay single shot, so the action runs
 * inside the window's own event loop.
 */
#include "filebrowser/ui/busy_window.h"
#include "filebrowser/ui/overwrite_dialog.h"
#include "filebrowser/ui/progress_window.h"
#include "support/scripted_prompter.h"
#include "support/ui/prefix_translator.h"
#include "support/ui/threaded_fake_clock.h"
#include "support/ui/ui_support.h"
#include "widgets/message_text.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdlib>

using namespace std::chrono_literals;
using tt::OverwriteChoice;
using tt::ProgressBar;
using tt::TransferSink;
using tt::test::ScriptedPrompter;
using tt::test::ThreadedFakeClock;
using tt::test::waitUntil;

class TestTransferWindows : public QObject
{
    Q_OBJECT

private slots:
    // Every request of the worker is applied before the worker goes on, and the two fixed
    // waits come from the clock.
    void progressWindowAppliesTheWorkersRequests()
    {
        ScriptedPrompter prompter;
        ThreadedFakeClock clock;
        // No parent, so the window stands alone.
        tt::ProgressWindow window(prompter, clock, nullptr);
        QCOMPARE(window.percent(ProgressBar::File)->text(), QStringLiteral("0 %"));
        QCOMPARE(window.percent(ProgressBar::Total)->text(), QStringLiteral("0 %"));
        // The window is frameless from construction on.
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));

        // Written by the worker and read only after run returns.
        int seenPosition = -1;
        // run returns the value the worker passed to requestClose; here that is true, so ok must
        // be true.
        const bool ok = window.run([&](TransferSink& sink) {
            sink.setRange(ProgressBar::File, 0, 100);
            sink.setHeader("(1/2) My Movie.ts (1.5 GB)");
            sink.setPosition(ProgressBar::File, 37);
            // The call returned, so the bar shows it already.
            seenPosition = window.bar(ProgressBar::File)->value();
            sink.setPercentText(ProgressBar::File, "37 %");
            sink.setPosition(ProgressBar::Total, 12);
            sink.setPercentText(ProgressBar::Total, "12 %");
            sink.setRate("11.2 MB/s · 3:05 left");
            // A message from the worker reaches the prompter as its text, unchanged.
            sink.message("File not exist!\n\nx.ts");
            sink.requestClose(true);
        });
        QVERIFY(ok);
        QCOMPARE(seenPosition, 37);
        // The header text is checked through its tooltip.
        QCOMPARE(window.header()->toolTip(), QStringLiteral("(1/2) My Movie.ts (1.5 GB)"));
        QCOMPARE(window.percent(ProgressBar::File)->text(), QStringLiteral("37 %"));
        QCOMPARE(window.bar(ProgressBar::Total)->value(), 12);
        QCOMPARE(window.percent(ProgressBar::Total)->text(), QStringLiteral("12 %"));
        QCOMPARE(window.rate()->text(), QStringLiteral("11.2 MB/s · 3:05 left"));
        QCOMPARE(prompter.texts(), std::vector<std::string>{"File not exist!\n\nx.ts"});
        // Exactly two waits were taken, both of 500 ms, and no others.
        QCOMPARE(clock.sleeps(), (std::vector<std::chrono::milliseconds>{500ms, 500ms}));
    }

    // The bars paint their own fill: its share of the inside follows the position, and a
    // bar that was reset (position below the range) shows none.
    void progressBarFillsItsShare_data()
    {
        // Each row gives the value set on the File bar and the share of the bar's inside expected
        // to be filled.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("percent");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("part") << 37 << 37;
        QTest::newRow("full") << 100 << 100;
        QTest::newRow("reset") << -1 << 0;
    }
    void progressBarFillsItsShare()
    {
        QFETCH(int, position);
        QFETCH(int, percent);
        ScriptedPrompter prompter;
        ThreadedFakeClock clock;
        tt::ProgressWindow window(prompter, clock, nullptr);
        QProgressBar* bar = window.bar(ProgressBar::File);
        // reset puts the bar's position below its range, while the other rows set the value
        // directly.
        if (position < 0)
            bar->reset();
        else
            bar->setValue(position);
        // Renders the bar and counts the pixels along its middle row that are exactly the
        // palette's highlight colour.
        const QImage image = bar->grab().toImage();
        const QRgb fill = bar->palette().highlight().color().rgb();
        const int y = image.height() / 2;
        int filled = 0;
        for (int x = 0; x < image.width(); ++x)
            filled += image.pixel(x, y) == fill ? 1 : 0;
        // Two columns fewer than the bar's width; with an inside of 200 and position 37, the test
        // expects 200 * 37 / 100 = 74 filled columns, give or take one.
        const int inside = bar->width() - 2;
        QVERIFY2(std::abs(filled - inside * percent / 100) <= 1,
                 qPrintable(QString::asprintf("%d of %d columns filled", filled, inside)));
    }

    // A run fails both when the worker asks to close with false and when it returns without asking
    // at all.
    void failureOrForgottenCloseEndsWithCancel()
    {
        ScriptedPrompter prompter;
        ThreadedFakeClock clock;
        tt::ProgressWindow failing(prompter, clock, nullptr);
        QVERIFY(!failing.run([](TransferSink& sink) { sink.requestClose(false); }));
        tt::BusyWindow silent(prompter, clock, nullptr);
        QVERIFY(!silent.run([](TransferSink&) {}));
    }

    // Cancel, Escape and Enter on the focused Cancel only raise the flag (the window never
    // closes on a key), and the worker asks "Cancel?" at its next check: No goes on and a
    // later one asks again.
    void cancelAsksAndNoGoesOn_data()
    {
        QTest::addColumn<int>("way"); // 0 the button, 1 Escape, 2 Enter on the button
        QTest::newRow("button") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("Enter") << 2;
    }
    void cancelAsksAndNoGoesOn()
    {
        QFETCH(int, way);
        ScriptedPrompter prompter;
        // The first "Cancel?" is answered No and the second Yes.
        prompter.answers = {false, true};
        ThreadedFakeClock clock;
        tt::ProgressWindow window(prompter, clock, nullptr);
        // Shared between the worker and the queued presses, so both are atomic.
        std::atomic<int> checks{0};
        std::atomic<bool> stopped{false};
        const auto press = [&] {
            if (way == 0) {
                window.cancelButton()->click();
            } else if (way == 1) {
                QTest::keyClick(&window, Qt::Key_Escape);
            } else {
                window.cancelButton()->setFocus();
                QTest::keyClick(window.cancelButton(), Qt::Key_Return);
            }
        };
        // Queued before run, so the presses happen in the window's loop while the worker waits for
        // the flag.
        QTimer::singleShot(0, &window, [&] {
            // Keys other than these ask nothing.
            QTest::keyClick(&window, Qt::Key_Return);
            QTest::keyClick(&window, Qt::Key_Space);
            press();
            // The press only raised the flag; the window is still open.
            QVERIFY(window.isVisible());
            // Waits for the first answer before pressing again, so the second press is a new
            // request rather than the same one.
            QVERIFY(waitUntil([&] { return checks.load() == 1; }));
            press();
        });
        const bool ok = window.run([&](TransferSink& sink) {
            // Each round spins until the flag is up, then asks through stopRequested; the No
            // answer lets the second round start, and the Yes ends the loop.
            for (int round = 0; round < 2 && !stopped; ++round) {
                while (!sink.cancelRequested())
                    std::this_thread::yield();
                stopped = tt::stopRequested(sink);
                ++checks;
            }
            // Stopped means a close with false, so run returns false.
            sink.requestClose(!stopped);
        });
        QVERIFY(!ok);
        QVERIFY(stopped.load());
        QCOMPARE(checks.load(), 2);
        // allTexts, not texts: both questions were asked, one for each press.
        QCOMPARE(prompter.allTexts(), (std::vector<std::string>{"Cancel?", "Cancel?"}));
    }

    // Each dialog opens in the middle of the window it belongs to, every time.
    void dialogsOpenInTheMiddleOfTheirWindow()
    {
        // A shown owner at a fixed place gives the middle that both windows must take.
        QWidget owner;
        owner.setGeometry(120, 90, 620, 460);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        ScriptedPrompter prompter;
        ThreadedFakeClock clock;
        // Two rounds, each with a new progress window, show that the placement holds every time.
        for (int round = 0; round < 2; ++round) {
            QPoint overwriteCentre;
            QPoint progressCentre;
            tt::ProgressWindow progress(prompter, clock, &owner);
            // When asked, this records where the progress window is, then queues a look at the
            // modal dialog that ask is about to open; that look records the dialog's centre and
            // dismisses it with Escape.
            progress.setOverwriteAsker([&](const std::string& path) {
                progressCentre = progress.frameGeometry().center();
                QTimer::singleShot(0, &progress, [&] {
                    QWidget* dialog = QApplication::activeModalWidget();
                    QVERIFY(dialog && dialog->inherits("tt::OverwriteDialog"));
                    overwriteCentre = dialog->frameGeometry().center();
                    QTest::keyClick(dialog, Qt::Key_Escape);
                });
                // ask blocks until the queued Escape closes the dialog.
                return tt::OverwriteDialog::ask(path, &progress);
            });
            progress.run([&](TransferSink& sink) {
                sink.askOverwrite("/Video/a.ts");
                sink.requestClose(true);
            });
            const QPoint middle = owner.frameGeometry().center();
            // Up to 4 pixels of Manhattan distance between the centres are allowed.
            QVERIFY2((progressCentre - middle).manhattanLength() <= 4,
                     qPrintable(QStringLiteral("progress window at %1,%2, not %3,%4")
                                    .arg(progressCentre.x())
                                    .arg(progressCentre.y())
                                    .arg(middle.x())
                                    .arg(middle.y())));
            QVERIFY2((overwriteCentre - middle).manhattanLength() <= 4,
                     qPrintable(QStringLiteral("Overwrite at %1,%2, not %3,%4")
                                    .arg(overwriteCentre.x())
                                    .arg(overwriteCentre.y())
                                    .arg(middle.x())
                                    .arg(middle.y())));
        }
    }

    // The animation starts with the worker, steps through the eight frames every 300 ms of
    // the clock and stops with the job; before that the last frame stands still.
    void busyWindowAnimatesWhileTheJobRuns()
    {
        ScriptedPrompter prompter;
        ThreadedFakeClock clock;
        tt::BusyWindow window(prompter, clock, nullptr);
        // Before run, the last frame, kFrameCount - 1, is shown.
        QCOMPARE(window.frame(), tt::BusyWindow::kFrameCount - 1);
        std::atomic<bool> release{false};
        // Runs once run has started: waits until ten frames have been shown, then lets the worker
        // finish.
        QTimer::singleShot(0, &window, [&] {
            QVERIFY(waitUntil([&] { return window.framesShown() >= 10; }));
            release = true;
        });
        QVERIFY(window.run([&](TransferSink& sink) {
            while (!release)
                std::this_thread::yield();
            sink.requestClose(true);
        }));
        // Ten frames took at least nine 300 ms waits of the fake clock, and run took the same two
        // 500 ms waits as the progress window.
        QVERIFY(clock.count(300ms) >= 9);
        QCOMPARE(clock.count(500ms), 2L);
        const int shown = window.framesShown();
        // A real 20 ms pause with no new frame shows that the animation stopped when the job
        // ended.
        QTest::qWait(20);
        QCOMPARE(window.framesShown(), shown);
    }

    void overwriteDialogAnswers_data()
    {
        QTest::addColumn<int>("radio"); // 0 none, 1 All overwrite, 2 All skip
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("choice");
        QTest::newRow("yes alone") << 0 << true << int(OverwriteChoice::None);
        QTest::newRow("all overwrite") << 1 << true << int(OverwriteChoice::AllOverwrite);
        QTest::newRow("all skip") << 2 << true << int(OverwriteChoice::AllSkip);
        // All skip is checked and then Escape is pressed: the answer is No, yet it still carries
        // AllSkip.
        QTest::newRow("no") << 2 << false << int(OverwriteChoice::AllSkip);
    }
    void overwriteDialogAnswers()
    {
        QFETCH(int, radio);
        QFETCH(bool, yes);
        QFETCH(int, choice);
        tt::OverwriteDialog dialog(QStringLiteral("/Video/a.ts"), nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Overwrite"));
        // Both radio buttons start unchecked.
        QVERIFY(!dialog.allOverwrite()->isChecked());
        QVERIFY(!dialog.allSkip()->isChecked());
        // Queued because exec blocks; the choice is clicked first, then Return answers yes and
        // Escape answers no.
        QTimer::singleShot(0, &dialog, [&] {
            if (radio == 1)
                dialog.allOverwrite()->click();
            if (radio == 2)
                dialog.allSkip()->click();
            QTest::keyClick(&dialog, yes ? Qt::Key_Return : Qt::Key_Escape);
        });
        dialog.exec();
        const auto answer = dialog.answer();
        QCOMPARE(answer.yes, yes);
        QCOMPARE(int(answer.choice), choice);
    }

    // Open windows take a language chosen meanwhile, the rate the run gave included, and
    // grow to their longer texts; English comes back unchanged.
    void openWindowsFollowALanguageChange()
    {
        ScriptedPrompter prompter;
        ThreadedFakeClock clock;
        tt::ProgressWindow progress(prompter, clock, nullptr);
        // The rate is set before the language changes, so it must be translated again from the
        // text that was given.
        progress.setRate("11.2 MB/s · 3:05 left");
        tt::BusyWindow busy(prompter, clock, nullptr);
        tt::OverwriteDialog overwrite(QStringLiteral("/Video/a.ts"), nullptr);
        const QList<QWidget*> windows{&progress, &busy, &overwrite};
        for (QWidget* window : windows)
            window->show();
        {
            // Another language for this block; its end brings English back.
            const tt::test::PrefixTranslator tr;
            // The rate is a message format, shown as the messages show it.
            QCOMPARE(progress.rate()->text(), tt::messageUiText("11.2 MB/s · 3:05 left"));
            QCOMPARE(progress.cancelButton()->text(), tr("Cancel"));
            QCOMPARE(busy.cancelButton()->text(), tr("Cancel"));
            QCOMPARE(overwrite.windowTitle(), tr("Overwrite"));
            QCOMPARE(overwrite.allSkip()->text(), tr("All skip"));
            for (QWidget* window : windows) {
                // Each window must grow until no text is clipped; on failure, the clipped texts
                // are listed.
                QVERIFY2(waitUntil([&] { return tt::test::clippedTexts(*window).isEmpty(); }),
                         qPrintable(tt::test::clippedTexts(*window).join(QStringLiteral(" | "))));
            }
        }
        // English returns exactly, the rate included.
        QCOMPARE(progress.rate()->text(), QStringLiteral("11.2 MB/s · 3:05 left"));
        QCOMPARE(busy.cancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(overwrite.allSkip()->text(), QStringLiteral("All skip"));
    }
};

QTEST_MAIN(TestTransferWindows)
#include "tst_transfer_windows.moc"
