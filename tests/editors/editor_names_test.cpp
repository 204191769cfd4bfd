/*
 * Tests how a typed UTF-8 name becomes stored bytes, and how stored bytes decode back for display.
 * typedChannelName takes its character set from the selector byte in front of the name it
 * replaces. When there is no selector it falls back to the default set. typedPlainName always uses
 * the default set and takes its own byte limit. The channel and satellite forms decode on opening
 * and compare decoded text, so the same name stored in two sets counts as a duplicate. The sat
 * list and user lists editors show the decoded text in rows, labels and questions, and refusals
 * carry both a Msg and the text the user sees.
 */
#include "app/channel_fixture.h"
#include "channeldb/channel_operations.h"
#include "channeldb/menu_data.h"
#include "channeldb/record_table.h"
#include "editors/channel_form.h"
#include "editors/list_name_check.h"
#include "editors/sat_list_editor_model.h"
#include "editors/satellite_form.h"
#include "editors/typed_name.h"
#include "editors/user_lists_editor.h"
#include "support/editor_database.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using enum NameCharset;
using test::editorDatabase;
using test::ScriptedPrompter;

// "Первый канал" behind the ISO 8859-5 selector, "ΕΡΤ Ελληνικά" behind the ISO 8859-7 one.
const std::string kCyrillic = "\x01\xBF\xD5\xE0\xD2\xEB\xD9 \xDA\xD0\xDD\xD0\xDB";
// Both constants start with a selector byte, so a name typed over either one is encoded in that
// selector's set, not in the default set.
const std::string kGreek = "\x03\xC5\xD1\xD4 \xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC";

// Each case gives the typed text, the stored name it overwrites, the default set and the exact
// bytes expected, selector included.
TEST(TypedName, ChannelNamesGoIntoTheSetOfTheNameTheyReplace)
{
    const struct
    {
        std::string typed;
        // An empty or selector-only string stands for a new channel, which has no name yet.
        std::string replaced;
        // This set applies only when replaced has no selector, as the Windows1251 and Café rows
        // show.
        NameCharset defaultSet;
        std::string stored;
    } cases[] = {
        {"Россия 1", kCyrillic, Iso8859_1, "\x01\xC0\xDE\xE1\xE1\xD8\xEF 1"},
        {"Ελληνικά", kGreek, Iso8859_1, "\x03\xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC"},
        {"Россия 1", "Old", Windows1251, "\xD0\xEE\xF1\xF1\xE8\xFF 1"},
        {"Россия", "\x15Old", Iso8859_1, "\x15Россия"},
        {"中央", "\x13Old", Iso8859_1, "\x13\xD6\xD0\xD1\xEB"},
        {"Café", "Old", Iso8859_1, "Caf\xE9"},
        // A new channel: only the selector it will get, or nothing.
        {"Россия 1", "\x01", Iso8859_1, "\x01\xC0\xDE\xE1\xE1\xD8\xEF 1"},
        {"Café", "", Iso8859_15, "Caf\xE9"},
        // An unknown selector shows as U+FFFD in front; it stays and is not typed text.
        {"New", "\x08Old", Iso8859_1, "\x08New"},
        {"\xEF\xBF\xBDNew", "\x08Old", Iso8859_1, "\x08New"},
        // Typed back as shown, the bytes stay, even those the set cannot show (0xAE).
        {"AB\xEF\xBF\xBD",
         "\x03"
         "AB\xAE",
         Iso8859_1,
         "\x03"
         "AB\xAE"},
        {"Первый канал", kCyrillic, Iso8859_1, kCyrillic},
    };
    for (const auto& c : cases) {
        const auto stored = typedChannelName(c.typed, c.replaced, c.defaultSet);
        // ASSERT ends the case so that *stored is never read from a failed result.
        ASSERT_TRUE(stored.ok()) << c.typed << ": " << stored.failure().text;
        EXPECT_EQ(*stored, c.stored) << c.typed;
        // What was stored shows again as typed, where it shows cleanly.
        const std::string shown = decodeName(*stored, c.defaultSet);
        // This is the UTF-8 form of U+FFFD. A decode holding it cannot equal the typed text, so
        // the round trip is checked only where none appears.
        if (shown.find("\xEF\xBF\xBD") == std::string::npos) {
            EXPECT_EQ(shown, c.typed);
        }
    }
    // The room: 22 bytes behind a selector, in whole characters.
    std::string cyrillic22, chinese11;
    for (int i = 0; i < 22; ++i)
        cyrillic22 += "Ж";
    for (int i = 0; i < 11; ++i)
        chinese11 += "中";
    // "Ж" takes two bytes in UTF-8 but one once encoded, so the stored size is 1 selector + 22 =
    // 23.
    EXPECT_EQ(typedChannelName(cyrillic22, "\x01", Iso8859_1)->size(), 23u);
    // Here each "中" encodes to two bytes, so 1 + 11 × 2 = 23. The room is counted in stored bytes,
    // and a character is never split.
    EXPECT_EQ(typedChannelName(chinese11, "\x13", Iso8859_1)->size(), 23u);

    // A character missing from the chosen set is refused with its code point and the set's name. A
    // name that is too long reports the room: 22 behind a selector, 23 without one.
    const struct
    {
        std::string typed;
        std::string replaced;
        NameCharset defaultSet;
        std::string text;
    } refusals[] = {
        {"Россия", kGreek, Iso8859_1,
         "Character not supported!\n\nU+0420 \"Р\" cannot be stored in ISO-8859-7."},
        {"Ελλάδα", "Old", Windows1251,
         "Character not supported!\n\nU+0395 \"Ε\" cannot be stored in WINDOWS-1251."},
        {cyrillic22 + "Ж", "\x01", Iso8859_1, "Max. no. of characters : 22"},
        {chinese11 + "中", "\x13Old", Iso8859_1, "Max. no. of characters : 22"},
        {std::string(24, 'x'), "Old", Iso8859_1, "Max. no. of characters : 23"},
        // A received name longer than the room must still be shortened.
        {std::string(25, 'x'), std::string(25, 'x'), Iso8859_1, "Max. no. of characters : 23"},
    };
    for (const auto& r : refusals) {
        const auto stored = typedChannelName(r.typed, r.replaced, r.defaultSet);
        // A success here would mean the name was stored, so the text check below would be
        // meaningless.
        ASSERT_FALSE(stored.ok()) << r.typed;
        EXPECT_EQ(stored.failure().text, r.text);
    }
}

// There is no selector logic here: the default set always encodes, and the last argument is the
// byte limit.
TEST(TypedName, PlainNamesUseTheDefaultSetOnly)
{
    EXPECT_EQ(*typedPlainName("Türksat", "Old", Iso8859_9, 23), "T\xFCrksat");
    EXPECT_EQ(*typedPlainName("Экспресс", "Old", Windows1251, 23),
              "\xDD\xEA\xF1\xEF\xF0\xE5\xF1\xF1");
    // A byte the set cannot show (0x98) survives a name typed back unchanged.
    EXPECT_EQ(*typedPlainName("\xEF\xBF\xBD"
                              "x",
                              "\x98x", Windows1251, 23),
              "\x98x");
    // .message compares the Msg enum, while .text below compares the rendered string.
    EXPECT_EQ(typedPlainName("Экспресс", "Old", Iso8859_1, 23).failure().message,
              Msg::CharacterNotSupported);
    // Utf8 still counts stored bytes. The ten Cyrillic letters take two bytes each, so 10 × 2 + 1
    // = 21, which is over 15.
    EXPECT_EQ(typedPlainName("Экспресс-АМ", "Old", Utf8, 15).failure().text,
              "Max. no. of characters : 15");
}

TEST(TypedName, ChannelFormEncodesAndComparesDecodedNames)
{
    auto images = editorDatabase();
    const auto table = channelTable(images.chdata);
    // From here on, table[3] is named in its selector's set, so the form has to decode it with
    // that set rather than the default.
    table[3].setName(kCyrillic); // "Arte" becomes "Первый канал"
    const auto rai = table[4];   // "Rai 1", no selector

    // ISO 8859-1 is passed, yet the selector in kCyrillic decides how the name shows.
    ChannelForm form = channelForm(table[3], Iso8859_1);
    EXPECT_EQ(form.name, "Первый канал");
    form.name = "Россия 1";
    // The last two arguments are the stored name being replaced, which supplies the selector, and
    // the default set.
    const auto russia = checkChannelForm(form, images.chdata, 2004, table[3].name(), Iso8859_1);
    ASSERT_TRUE(russia.accepted());
    // The values carry the name without its selector; updating the channel puts it back.
    EXPECT_EQ(russia.values().name, "\xC0\xDE\xE1\xE1\xD8\xEF 1");
    // Row 3 is updated, and the selector from the old name goes back in front of the values' name.
    ASSERT_TRUE(updateChannel(images.chdata, 3, russia.values()));
    EXPECT_EQ(table[3].name(), "\x01\xC0\xDE\xE1\xE1\xD8\xEF 1");

    // The same text in another set is the same name.
    form = channelForm(rai, Windows1251);
    form.name = "Россия 1";
    // This is refused because table[3] now holds the same text, even though it is stored in
    // another set.
    const auto taken = checkChannelForm(form, images.chdata, 2005, rai.name(), Windows1251);
    ASSERT_FALSE(taken.accepted());
    EXPECT_EQ(taken.refusal(), (FormRefusal{"Name already exists!", FormField::Name}));

    form.name = "Ελλάδα";
    const auto greek = checkChannelForm(form, images.chdata, 2005, rai.name(), Windows1251);
    ASSERT_FALSE(greek.accepted());
    // A refusal for an unstorable character moves focus to the name field, like a duplicate does.
    EXPECT_EQ(greek.refusal().focus, FormField::Name);
    EXPECT_EQ(greek.refusal().text,
              "Character not supported!\n\nU+0395 \"Ε\" cannot be stored in WINDOWS-1251.");

    // A new channel gets channel 0's selector (0x05, ISO 8859-9) and is typed in its set.
    EXPECT_EQ(newChannelName(images.chdata), "\x05");
    form = ChannelForm{"Yeni Şafak", kServiceSd, "1", "2", "3", "4", "5", 0};
    // The replaced name "\x05" is only a selector, so Ş is encoded in that selector's set and not
    // in Windows1251.
    const auto added = checkChannelForm(form, images.chdata, 0, "\x05", Windows1251);
    ASSERT_TRUE(added.accepted());
    EXPECT_EQ(added.values().name, "Yeni \xDE"
                                   "afak");
}

// Satellite names carry no selector, so the default set both decodes them and encodes what is
// typed.
TEST(TypedName, SatelliteFormEncodesAndComparesDecodedNames)
{
    auto images = editorDatabase();
    const auto sats = satelliteTable(images.chdata);
    sats[0].setName("\xDD\xEA\xF1\xEF\xF0\xE5\xF1\xF1"); // "Экспресс" in Windows-1251

    EXPECT_EQ(satelliteForm(sats[0], Windows1251).name, "Экспресс");
    SatelliteForm form = satelliteForm(sats[2], Windows1251);
    form.name = "Экспресс";
    // Editing sats[2] to the decoded text of sats[0] is refused, because the comparison is on
    // decoded text.
    EXPECT_EQ(checkSatelliteForm(form, images.chdata, 30, sats[2].name(), Windows1251).refusal(),
              (FormRefusal{"Name already exists!", FormField::Name}));
    form.name = "Ямал";
    const auto yamal = checkSatelliteForm(form, images.chdata, 30, sats[2].name(), Windows1251);
    ASSERT_TRUE(yamal.accepted());
    // The accepted name comes back in the default set's bytes, ready to store.
    EXPECT_EQ(yamal.values().name, "\xDF\xEC\xE0\xEB");
    form.name = "Ελλάδα";
    EXPECT_EQ(
        checkSatelliteForm(form, images.chdata, 30, sats[2].name(), Windows1251).refusal().focus,
        FormField::Name);
}

TEST(TypedName, SatListEditorShowsAndQuotesNamesDecoded)
{
    auto images = editorDatabase();
    const auto table = channelTable(images.chdata);
    table[0].setName(kCyrillic);
    table[1].setName(kGreek);
    satelliteTable(images.chdata)[0].setName("\xB6\xF3\xF4\xF1\xE1"); // "Άστρα" in ISO 8859-7
    // The default set here decodes the satellite name, and the selectors decode the two channel
    // names.
    SatListEditorModel model(images, {}, Iso8859_7);
    EXPECT_EQ(model.satelliteText(0), "Άστρα");
    model.showSatellite(0);
    model.showTransponder(0);
    // Channel rows are indented by three spaces.
    EXPECT_EQ(model.channelRow(0).text, "   Первый канал");
    EXPECT_EQ(model.channelRow(1).text, "   ΕΡΤ Ελληνικά");
    // The delete question quotes the row as shown, indent included, while the add message below
    // quotes the bare name.
    EXPECT_EQ(model.deleteChannelQuestion(0), "Delete channel?\n\n   Первый канал");
    EXPECT_EQ(model.addedChannelMessage(1), "Add channel.\n\nΕΡΤ Ελληνικά");
    // Each channel row under the transponder line ends with its own newline, the last one
    // included.
    EXPECT_EQ(model.deleteTransponderQuestion(0),
              "Delete transponder and channels?\n\n11493/22000/H\n   Первый канал\n"
              "   ΕΡΤ Ελληνικά\n   Radio Eins\n");
}

TEST(TypedName, UserListsEditorShowsDecodedNamesAndStoresRenamesInTheDefaultSet)
{
    ChannelImages images;
    test::fillChannels(images, {{1, 0, 0, 0, kCyrillic}, {1, 0, 0, 0, kGreek}});
    // List 3 shows as labels()[2]: a label's index is its list number minus one.
    setUserListName(images.menudata, 3, "\xCD\xEE\xE2\xEE\xF1\xF2\xE8"); // "Новости"
    UserListsEditor e(images, 0, {{"\xDD\xEA\xF1\xEF\xF0\xE5\xF1\xF1", 1, 0}}, 10, 1, Windows1251);
    EXPECT_EQ(e.rightRow(0).text, "     1    Первый канал");
    EXPECT_EQ(e.rightRow(1).text, "     2    ΕΡΤ Ελληνικά");
    EXPECT_EQ(e.labels()[2], "Новости");
    EXPECT_EQ(e.categories().back(), "Экспресс");

    ScriptedPrompter prompter;
    // Renaming to a label that already exists is refused, and its text goes to the prompter.
    EXPECT_EQ(e.rename("Новости", prompter), ListRenameOutcome::Refused);
    EXPECT_EQ(e.rename("Спорт", prompter), ListRenameOutcome::Renamed);
    // The new label is stored in the Windows1251 default set. List 2's label is the one renamed,
    // as labels()[1] shows.
    EXPECT_EQ(userListLabel(e.images().menudata, 2), "\xD1\xEF\xEE\xF0\xF2");
    EXPECT_EQ(e.labels()[1], "Спорт");
    // Only the refusal prompts; the successful rename shows nothing.
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Name already exists!"});

    // The Rename dialog's check: the set must hold the text, 15 bytes at most.
    const struct
    {
        std::string typed;
        std::optional<std::string> name;
        std::string shown;
    } checks[] = {
        {" Кино ", "Кино", ""},
        {"Ελλάδα", std::nullopt,
         "Character not supported!\n\nU+0395 \"Ε\" cannot be stored in WINDOWS-1251."},
        {"Кинотеатр и ТВ 1", std::nullopt, "Max. no. of characters : 15"},
        // The label typed back is no change, even one that does not show cleanly.
        {"User \xEF\xBF\xBD", "User \xEF\xBF\xBD", ""},
    };
    for (const auto& c : checks) {
        ScriptedPrompter p;
        // checkListName trims surrounding spaces and encodes in the given set. It returns the
        // name, or nullopt after prompting.
        const auto r = checkListName(c.typed, "User \xEF\xBF\xBD", Windows1251, p);
        // "Кинотеатр и ТВ 1" is 16 characters, one byte each in Windows1251, which is over 15.
        // Text equal to the current label returns it unchanged.
        EXPECT_EQ(r.name, c.name) << c.typed;
        EXPECT_EQ(p.texts(),
                  c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown});
    }
}

} // namespace
} // namespace tt
