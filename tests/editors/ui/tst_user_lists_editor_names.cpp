/*
 * Qt widget tests for the user lists editor window, checking how channel, list and satellite names
 * held as raw bytes are shown and how renamed list names are encoded. Opened writes the fixture
 * images into a temporary folder, opens the window with Windows-1251 as the name set and loads it.
 * Its rename helper registers the dialog actions with whenModal before calling window->rename(),
 * so they are in place when the dialog appears. The tests compare grid and combo texts, the
 * prompter's messages and the editor's images against the fixture.
 */
#include "app/channel_fixture.h"
#include "channeldb/menu_data.h"
#include "editors/editor_files.h"
#include "editors/ui/user_lists_editor_window.h"
#include "grid/grid_ctrl.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/ui/ui_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using tt::test::gridTexts;
using tt::test::ScriptedPrompter;
using tt::test::TempDir;
using tt::test::whenModal;

namespace {

// "Первый канал" behind the ISO 8859-5 selector, "ΕΡΤ Ελληνικά" behind the ISO 8859-7 one,
// and "Новости" (list 2) and the satellite "Экспресс" in Windows-1251, which has no selector.
// List 2's name ends in a byte Windows-1251 lacks (0x98).
tt::ChannelImages namesInSeveralSets()
{
    tt::ChannelImages images;
    tt::test::fillChannels(images,
                           {{1, 0, 0, 0, "\x01\xBF\xD5\xE0\xD2\xEB\xD9 \xDA\xD0\xDD\xD0\xDB"},
                            {1, 2, 1, 0, "\x03\xC5\xD1\xD4 \xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC"},
                            {1, 0, 0, 0, "Arte"}});
    // List 1's TV part holds positions 1 then 0, which is why the left grid shows the Greek name
    // above the Cyrillic one.
    tt::userList(images.chidx, 1).tv().assign({1, 0});
    tt::setUserListName(images.menudata, 2, "\xCD\xEE\xE2\xEE\xF1\xF2\xE8");
    tt::setUserListName(images.menudata, 3, "Mix \x98");
    return images;
}

struct Opened
{
    explicit Opened(const tt::ChannelImages& images)
    {
        QVERIFY(tt::saveEditorFiles(dir.str(), images,
                                    {tt::kChdataFile, tt::kChidxFile, tt::kMenudataFile}));
        tt::UserListsEditorStart start;
        // The satellite name is given as Windows-1251 bytes, and it shows as the last category
        // entry.
        start.satList = {{"\xDD\xEA\xF1\xEF\xF0\xE5\xF1\xF1", 1, 0}};
        start.workingFolder = dir.str();
        // Windows-1251 is the set for names without a selector byte and the set that renames are
        // encoded into, as the tests below check.
        start.nameCharset = tt::NameCharset::Windows1251;
        window = std::make_unique<tt::UserListsEditorWindow>(start, prompter);
        QVERIFY(window->load());
        window->show();
    }

    // Renames the chosen list through the dialog: types the text, presses OK, and presses
    // Exit when the dialog stayed open. True when it stayed open.
    bool rename(const QString& text, bool* focusOnField = nullptr)
    {
        bool stayedOpen = false;
        whenModal([&](QWidget* modal) {
            auto* field = modal->findChild<QLineEdit*>();
            QVERIFY(field);
            field->setText(text);
            QPushButton* exit = nullptr;
            for (auto* b : modal->findChildren<QPushButton*>()) {
                if (b->text() == QStringLiteral("OK"))
                    b->click();
                else if (b->text() == QStringLiteral("Exit"))
                    exit = b;
            }
            // Read after OK: an accepted name closes the dialog, and a refused one leaves it
            // visible.
            stayedOpen = modal->isVisible();
            if (focusOnField)
                *focusOnField = modal->focusWidget() == field;
            // Exit closes a dialog left open by a refusal so the rename call can finish.
            if (stayedOpen)
                exit->click();
        });
        window->rename();
        return stayedOpen;
    }

    TempDir dir;
    ScriptedPrompter prompter;
    std::unique_ptr<tt::UserListsEditorWindow> window;
};

} // namespace

class TestUserListsEditorNames : public QObject
{
    Q_OBJECT

private slots:
    void namesShowInTheirCharacterSets()
    {
        Opened o(namesInSeveralSets());
        auto& w = *o.window;
        QCOMPARE(gridTexts(w.leftGrid()),
                 (QStringList{"     1    ΕΡΤ Ελληνικά", "     2    Первый канал"}));
        QCOMPARE(
            gridTexts(w.rightGrid()),
            (QStringList{"     1    Первый канал", "     2    ΕΡΤ Ελληνικά", "     3    Arte"}));
        QCOMPARE(w.listChoice()->itemText(1), QStringLiteral("Новости"));
        // Byte 0x98 has no Windows-1251 character, so the label shows the replacement character
        // U+FFFD.
        QCOMPARE(w.listChoice()->itemText(2), QStringLiteral("Mix \uFFFD"));
        QCOMPARE(w.categoryChoice()->itemText(w.categoryChoice()->count() - 1),
                 QStringLiteral("Экспресс"));
    }

    void renamesAreStoredInTheDefaultSet()
    {
        const auto images = namesInSeveralSets();
        Opened o(images);
        auto& w = *o.window;
        // A Greek letter has no place in Windows-1251: refused, the field keeps the focus.
        bool focusOnField = false;
        QVERIFY(o.rename("Ελλάδα", &focusOnField));
        QVERIFY(focusOnField);
        QCOMPARE(o.prompter.texts(),
                 std::vector<std::string>{
                     "Character not supported!\n\nU+0395 \"Ε\" cannot be stored in WINDOWS-1251."});
        // The refusal leaves every image byte-equal to the fixture.
        QVERIFY(w.editor().images() == images);

        QVERIFY(!o.rename("Спорт"));
        QCOMPARE(w.listChoice()->itemText(0), QStringLiteral("Спорт"));
        // The new label is stored as Windows-1251 bytes, one per letter, not as UTF-8.
        QCOMPARE(tt::userListLabel(w.editor().images().menudata, 1), "\xD1\xEF\xEE\xF0\xF2");

        // The label as shown, typed back, changes nothing even where it does not show cleanly.
        w.listChoice()->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, so the test emits it to make the window switch
        // lists as a user's choice would.
        emit w.listChoice()->activated(2);
        QVERIFY(!o.rename(QStringLiteral("Mix \uFFFD")));
        QCOMPARE(tt::userListLabel(w.editor().images().menudata, 3), "Mix \x98");
        // Still only the Greek refusal: the round trip prompted nothing.
        QCOMPARE(o.prompter.texts().size(), std::size_t(1));
    }

    void viewedOnlyEveryByteComesBack()
    {
        const auto images = namesInSeveralSets();
        Opened o(images);
        // The window closes without edits, and the reloaded index and menu files must match the
        // fixture byte for byte, including the list name that does not decode.
        o.window->close();
        tt::ChannelImages back;
        QVERIFY(tt::loadEditorFiles(o.dir.str(), back, {tt::kChidxFile, tt::kMenudataFile}));
        QVERIFY(back.chidx == images.chidx);
        QVERIFY(back.menudata == images.menudata);
    }
};

QTEST_MAIN(TestUserListsEditorNames)
#include "tst_user_lists_editor_names.moc"
