/*
 * Checks three text-search helpers against tables of input and expected output. foldForSearch
 * lowers case and removes accents, and can turn one letter into two. foldCaseTrimmed lowers case
 * only and trims the blanks around a name. TextMatcher and matchingRows find a query inside folded
 * text. Every failed expectation prints the input that caused it.
 */
#include "base/text_search.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

// Folding can make a text longer, as when one letter turns into "ss" or "ae". Characters that have
// no plain form, such as symbols and the replacement character, pass through unchanged.
TEST(TextSearch, FoldsCaseAndAccents)
{
    // Each row pairs an input with the exact bytes foldForSearch must return.
    const struct
    {
        std::string text;
        std::string folded;
    } cases[] = {
        {"ArD", "ard"},
        {"T\u00c9l\u00e9 5", "tele 5"},
        {"STRA\u00dfE", "strasse"},
        {"\u00c6\u00d8\u00c5", "aeoa"},
        {"N\u00dcrnberg \u00a9 \u00d7", "nurnberg \u00a9 \u00d7"},
        {"\u0141\u00f3d\u017a \u010c\u0158 \u0150", "lodz cr o"},
        {"\u041f\u0415\u0420\u0412\u042b\u0419 \u0401\u0436",
         "\u043f\u0435\u0440\u0432\u044b\u0439 "
         "\u0435\u0436"},
        {"\u0395\u03a1\u03a4 \u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac \u03c2",
         "\u03b5\u03c1\u03c4 \u03b5\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03b1 \u03c3"},
        {"\u05e2\u05e8\u05d5\u05e5 \ufffd", "\u05e2\u05e8\u05d5\u05e5 \ufffd"},
        // Unassigned between the Greek capitals: kept, so folding twice changes nothing.
        {"\xCE\xA2", "\xCE\xA2"},
    };
    // Streaming the input after the check names the failing row in the test report.
    for (const auto& c : cases)
        EXPECT_EQ(foldForSearch(c.text), c.folded) << c.text;
}

// Accents survive here, so an accented capital only lowers to its accented small form. A capital
// whose small form lies in another Unicode block is still lowered. A stray invalid byte inside a
// name is kept rather than refused. An all-blank name trims to the empty string.
TEST(TextSearch, FoldsCaseOnlyAndTrimsBlanksForNameMatching)
{
    const struct
    {
        std::string text;
        std::string folded;
    } cases[] = {
        {"  BBC One \t", "bbc one"},
        {"T\u00c9L\u00c9 5", "t\u00e9l\u00e9 5"}, // accents stay: "Télé" is not "Tele"
        {"\u0141\u00d3D\u0179 \u0178", "\u0142\u00f3d\u017a \u00ff"},
        {"\u041f\u0415\u0420\u0412\u042b\u0419 \u0401",
         "\u043f\u0435\u0440\u0432\u044b\u0439 \u0451"},
        {"\u0395\u03a1\u03a4 \u0386", "\u03b5\u03c1\u03c4 \u03ac"},
        {"a \xff b", "a \xff b"},
        {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldCaseTrimmed(c.text), c.folded) << c.text;
}

// Both query and text are folded, so "tele" finds an accented capital text. The query is not
// trimmed: "Erste " with its trailing blank is not inside "Das Erste". An empty query matches
// everything, even empty text.
TEST(TextSearch, MatchesContainedTextAndNothingBroken)
{
    const struct
    {
        const char* query;
        const char* text;
        bool found;
    } cases[] = {
        {"", "anything", true},
        {"", "", true},
        {"te", "Das Erste", true},
        {"T\u00c9L\u00c9", "t\u00e9l\u00e9 5", true},
        {"tele", "T\u00c9L\u00c9 5", true},
        {"\u0438\u0439", "\u0418\u0419", true},
        {"lodz", "\u0141\u00f3d\u017a", true},
        {"xyz", "Das Erste", false},
        {"Erste ", "Das Erste", false},
        // A broken query finds nothing, not even a broken text.
        {"a\x80", "a\x80", false},
        {"\xC3", "\xC3", false},
        {"\xC3", "abc", false},
    };
    // A failure prints both query and text, since either side can be the broken one.
    for (const auto& c : cases)
        EXPECT_EQ(TextMatcher(c.query).matches(c.text), c.found) << c.query << " in " << c.text;
}

// matchingRows takes a row count, a callback that gives a row's text, and a query. It returns the
// matching row numbers in ascending order. For example, "te" occurs in "Das Erste", "arte" and the
// accented "Tele 5" but not in "ZDF" or "", giving 0, 2 and 3.
TEST(TextSearch, MatchingRowsKeepTheirNumbers)
{
    const std::vector<std::string> texts = {"Das Erste", "ZDF", "arte", "T\u00e9l\u00e9 5", ""};
    // The cast turns the int row handed to the callback into a vector index.
    const auto textOf = [&](int r) { return texts[static_cast<std::size_t>(r)]; };
    // The empty query also keeps row 4, whose text is empty.
    EXPECT_EQ(matchingRows(5, textOf, ""), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(matchingRows(5, textOf, "te"), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(matchingRows(5, textOf, "q"), std::vector<int>{});
    // A row count of zero yields no rows, whatever the query.
    EXPECT_EQ(matchingRows(0, textOf, "te"), std::vector<int>{});
}

} // namespace
} // namespace tt
