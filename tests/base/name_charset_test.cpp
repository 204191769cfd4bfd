/*
 * Tests how stored channel-name bytes are decoded into shown UTF-8 text and encoded back from
 * typed text, given the name being replaced and a default set. Encoding covers the byte limits,
 * refusal of characters a set cannot hold, cutting at character boundaries and lookup of sets by
 * name. kCases drives both decodeName and encodeName, so each row it holds without U+FFFD is
 * checked in both directions.
 */
#include "base/name_charset.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using enum NameCharset;

// One row of the round-trip table; some stored names start with a selector byte, the others fall
// under defaultSet.
struct Case
{
    std::string stored;
    NameCharset defaultSet;
    std::string shown;
};

// A few names per set: stored bytes, the default in force, the text shown.
const Case kCases[] = {
    {"Das Erste", Iso8859_1, "Das Erste"},
    {"T\xE9l\xE9 5", Iso8859_1, "Télé 5"},
    {"\xA3\xF3"
     "d\xBC",
     Iso8859_2, "Łódź"},
    {"\x01\xBF\xD5\xE0\xD2\xEB\xD9 \xDA\xD0\xDD\xD0\xDB", Iso8859_1, "Первый канал"},
    {"\x01\xA4 \xF1", Windows1252, "Є ё"},
    {"\x02\xC7\xE4\xCC\xD2\xC7\xC6\xD1\xEA\xC9", Iso8859_1, "الجزائرية"},
    {"\x02\xA1", Iso8859_1, "\uFFFD"},
    {"\x03\xC5\xD1\xD4 \xC5\xEB\xEB\xE7\xED\xE9\xEA\xDC", Iso8859_1, "ΕΡΤ Ελληνικά"},
    {"\x04\xF2\xF8\xE5\xF5 10", Iso8859_1, "ערוץ 10"},
    {"\x05\xDE\xFDk TV", Iso8859_1, "Şık TV"},
    {"\x06\xBD\xF0", Iso8859_1, "―ð"},
    {"\x07\xA1\xC3\xD8\xA7\xE0\xB7\xBE", Iso8859_1, "กรุงเทพ"},
    {"\x07\xDB", Iso8859_1, "\uFFFD"},
    {"\x09\xD0\xE6", Iso8859_1, "Šę"},
    {"\x0A\xA1\xF0", Iso8859_1, "Ḃŵ"},
    {"\x0B\xA4uro", Iso8859_1, "€uro"},
    {"\x13\xD6\xD0\xCE\xC4", Iso8859_1, "中文"},
    {"\x13\xD6", Iso8859_1, "\uFFFD"},
    {"\x14\xA4\xA4\xA4\xE5", Iso8859_1, "中文"},
    {"\x15\xD0\x9F\xD0\xB5\xD1\x80\xD0\xB2\xD1\x8B\xD0\xB9", Iso8859_1, "Первый"},
    {"\x15"
     "a\xFF"
     "b\xD0",
     Iso8859_1, "a\uFFFDb\uFFFD"},
    {"\x15\xC0\xAF\xED\xA0\x80", Iso8859_1, "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"\x08"
     "abc",
     Iso8859_1, "\uFFFDabc"},
    {"\x1F\xE9", Iso8859_1, "\uFFFDé"},
    {"\xCF\xE5\xF0\xE2\xFB\xE9", Windows1251, "Первый"},
    {"\x80 \x81", Windows1252, "€ \uFFFD"},
    {"\xA3\xF3"
     "d\x9F",
     Windows1250, "Łódź"},
    {"T\xC2"
     "el\xC2"
     "e",
     Iso6937, "Télé"},
    {"M\xC8uller \xFB", Iso6937, "Müller ß"},
    {"\xCF"
     "c\xCB"
     "c\xC2",
     Iso6937, "čç\uFFFD"},
    {"\xD0\x9F", Utf8, "П"},
    {"\xA4", Iso8859_15, "€"},
    {"", Iso8859_5, ""},
};

TEST(NameCharset, DecodesEachSet)
{
    for (const auto& c : kCases)
        EXPECT_EQ(decodeName(c.stored, c.defaultSet), c.shown) << c.shown;
}

TEST(NameCharset, EncodingWhatWasShownGivesTheStoredBytesBack)
{
    for (const auto& c : kCases) {
        // Rows whose shown text holds U+FFFD lost bytes in decoding, so they cannot round-trip and
        // are skipped.
        if (c.shown.find("\uFFFD") != std::string::npos)
            continue;
        // Passing the stored bytes as the replaced name lets encodeName reuse its selector; a
        // limit of 64 keeps every row clear of the byte limit.
        const auto stored = encodeName(c.shown, c.stored, c.defaultSet, 64);
        ASSERT_TRUE(stored.ok()) << c.shown << ": " << stored.failure().text;
        EXPECT_EQ(*stored, c.stored) << c.shown;
    }
}

TEST(NameCharset, EveryByteOfASingleByteSetRoundTrips)
{
    for (NameCharset set : defaultNameCharsets()) {
        if (set == Utf8)
            continue;
        for (int b = 0x20; b <= 0xFF; ++b) {
            // 0x7F is skipped everywhere, and 0x80 to 0x9F is skipped for every set except the
            // three Windows sets.
            if (b == 0x7F || (b >= 0x80 && b <= 0x9F && set != Windows1250 && set != Windows1251 &&
                              set != Windows1252))
                continue;
            // In Iso6937 these bytes act on the byte after them, as the Iso6937 rows of kCases
            // show, so alone they cannot round-trip.
            if (set == Iso6937 && b >= 0xC1 && b <= 0xCF)
                continue;
            const std::string stored(1, static_cast<char>(b));
            const std::string shown = decodeName(stored, set);
            // Bytes a set leaves undefined decode to U+FFFD and have nothing to round-trip.
            if (shown == "\uFFFD")
                continue;
            const auto back = encodeName(shown, stored, set);
            ASSERT_TRUE(back.ok()) << nameCharsetName(set) << " byte " << b;
            EXPECT_EQ(*back, stored) << nameCharsetName(set) << " byte " << b;
        }
    }
}

TEST(NameCharset, NewNamesUseTheDefaultAndKeepTheSelector)
{
    // With an empty replaced name the text goes into the default set with no selector; the next
    // line keeps the old name's selector and encodes in that selector's set.
    EXPECT_EQ(*encodeName("Первый", "", Windows1251), "\xCF\xE5\xF0\xE2\xFB\xE9");
    EXPECT_EQ(*encodeName("Ελλάδα", "\x03Old", Iso8859_1), "\x03\xC5\xEB\xEB\xDC\xE4\xE1");
    // An unknown selector stays, the rest goes in the default set.
    EXPECT_EQ(*encodeName("né", "\x08x", Iso8859_1), "\x08n\xE9");
}

TEST(NameCharset, RefusesWhatTheSetCannotHold)
{
    struct Refusal
    {
        std::string typed;
        std::string replaced;
        NameCharset defaultSet;
        Msg message;
    };
    // Refused: characters outside the set in force, a tab, a C1 control under Windows1252, bytes
    // that are not valid UTF-8 under Utf8, and names that exceed the limit once stored.
    const Refusal refusals[] = {
        {"Первый", "\x03Old", Iso8859_1, Msg::CharacterNotSupported},
        {"€", "Old", Iso8859_1, Msg::CharacterNotSupported},
        {"中", "Old", Windows1251, Msg::CharacterNotSupported},
        {"€", "\x13Old", Iso8859_1, Msg::CharacterNotSupported},
        {"ſ", "\x14Old", Iso8859_1, Msg::CharacterNotSupported},
        {"a\tb", "Old", Iso8859_1, Msg::CharacterNotSupported},
        {"a\xC2\x85"
         "b",
         "Old", Windows1252, Msg::CharacterNotSupported},
        {"bad \xFF", "Old", Utf8, Msg::CharacterNotSupported},
        {"ABCDEFGHIJKLMNOPQRSTUVWX", "Old", Iso8859_1, Msg::MaxCharacters},
        {"ABCDEFGHIJKLMNOPQRSTUVW", "\x05Old", Iso8859_1, Msg::MaxCharacters},
        {"ЖЖЖЖЖЖЖЖЖЖЖЖ", "\x15Old", Iso8859_1, Msg::MaxCharacters},
        {"Télé Télé Télé Télé", "Old", Iso6937, Msg::MaxCharacters},
    };
    for (const auto& r : refusals) {
        const auto result = encodeName(r.typed, r.replaced, r.defaultSet);
        ASSERT_FALSE(result.ok()) << r.typed;
        EXPECT_EQ(result.failure().message, r.message) << r.typed;
    }
    // The failure text names the set in force and the character it cannot hold.
    const auto result = encodeName("Первый", "\x03Old", Iso8859_1);
    EXPECT_NE(result.failure().text.find("ISO-8859-7"), std::string::npos);
    EXPECT_NE(result.failure().text.find("П"), std::string::npos);
}

TEST(NameCharset, LimitsCountStoredBytes)
{
    // The limit is 23 stored bytes, selector included: 23 letters fit without one and 22 behind
    // \x05; 11 two-byte letters behind \x15 make 1 + 22 = 23, while 12 make 25; 22 letters behind
    // \x01 make 23.
    EXPECT_TRUE(encodeName("ABCDEFGHIJKLMNOPQRSTUVW", "Old", Iso8859_1).ok());
    EXPECT_TRUE(encodeName("ABCDEFGHIJKLMNOPQRSTUV", "\x05Old", Iso8859_1).ok());
    EXPECT_TRUE(encodeName("ЖЖЖЖЖЖЖЖЖЖЖ", "\x15Old", Iso8859_1).ok());
    EXPECT_TRUE(encodeName("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", "\x01Old", Iso8859_1).ok());
    // The message names the room the user types into: behind a selector one byte less.
    EXPECT_EQ(encodeName("ABCDEFGHIJKLMNOPQRSTUVWX", "Old", Iso8859_1).failure().text,
              "Max. no. of characters : 23");
    EXPECT_EQ(encodeName("ABCDEFGHIJKLMNOPQRSTUVW", "\x05Old", Iso8859_1).failure().text,
              "Max. no. of characters : 22");
}

TEST(NameCharset, CutsOnlyBetweenCharacters)
{
    struct Cut
    {
        std::string stored;
        NameCharset defaultSet;
        std::size_t limit;
        std::string kept;
    };
    // The limit counts bytes, selector included, and a character that does not fit whole is
    // dropped: limit 5 or 4 on a five-byte name keeps 4 bytes, limit 3 keeps 2, and in Iso6937 an
    // accent byte goes with its letter, so limit 2 keeps only "T".
    const Cut cuts[] = {
        {"\x15"
         "a\xD0\x96\xD0\x96",
         Iso8859_1, 5,
         "\x15"
         "a\xD0\x96"},
        {"\x15"
         "a\xD0\x96\xD0\x96",
         Iso8859_1, 4,
         "\x15"
         "a\xD0\x96"},
        {"\x15"
         "a\xD0\x96\xD0\x96",
         Iso8859_1, 3,
         "\x15"
         "a"},
        {"\x13\xD6\xD0\xCE\xC4", Iso8859_1, 4, "\x13\xD6\xD0"},
        {"\x14"
         "a\xA4\xA4",
         Iso8859_1, 3,
         "\x14"
         "a"},
        {"T\xC2"
         "e",
         Iso6937, 2, "T"},
        {"\x01\xBF\xD5\xE0", Iso8859_1, 3, "\x01\xBF\xD5"},
        {"short", Utf8, 23, "short"},
    };
    for (const auto& c : cuts)
        EXPECT_EQ(cutName(c.stored, c.defaultSet, c.limit), c.kept) << c.limit;
}

TEST(NameCharset, NamesAsIconvSpellsThem)
{
    // Letter case does not matter, and only the listed spellings are known, so "latin1" and "UTF8"
    // give nothing.
    EXPECT_EQ(nameCharsetFromName("iso-8859-5"), Iso8859_5);
    EXPECT_EQ(nameCharsetFromName("ISO-8859-15"), Iso8859_15);
    EXPECT_EQ(nameCharsetFromName("iso_6937"), Iso6937);
    EXPECT_EQ(nameCharsetFromName("Windows-1251"), Windows1251);
    EXPECT_EQ(nameCharsetFromName("utf-8"), Utf8);
    for (const char* unknown : {"ISO-8859-12", "latin1", "GB2312", "BIG5", "UTF8", ""})
        EXPECT_EQ(nameCharsetFromName(unknown), std::nullopt) << unknown;
    // Every default set maps back from its own name.
    for (NameCharset set : defaultNameCharsets())
        EXPECT_EQ(nameCharsetFromName(nameCharsetName(set)), set);
    EXPECT_EQ(defaultNameCharsets().size(), 19u);
    EXPECT_EQ(defaultNameCharsets().front(), Iso8859_1);
}

} // namespace
} // namespace tt
