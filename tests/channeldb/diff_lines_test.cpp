/*
 * Tests the comparison of two channel databases. diffDatabases returns a list of changes, each
 * with a kind, values and optional reasons, plus one rendered line per change, and diffChangeLine
 * renders a single change. The first test runs a shared pair of databases and checks that every
 * enum value shows up, that the lines match the per-change rendering, and that a counts-only diff
 * reports the same counts. The second test fixes the exact text for a sample of kinds.
 */
#include "channeldb/database_diff.h"
#include "channeldb/diff_lines.h"
#include "support/every_change.h"

#include <gtest/gtest.h>

#include <set>

namespace tt {
namespace {

// The fixture every renderer is tried on holds each kind of change and reason, and stbctl's
// lines are the English rendering of that one list.
TEST(DiffLines, EveryKindOfChangeIsOneEntryAndOneEnglishLine)
{
    // The differences between these two databases are expected to cover every change kind and
    // every reason kind.
    const auto [a, b] = test::databasesWithEveryChange();
    const DatabaseDiff diff = diffDatabases(a, b, NameCharset::Iso8859_1);
    std::set<DiffChangeKind> kinds;
    std::set<DiffReasonKind> reasons;
    for (const DiffChange& change : diff.changes) {
        kinds.insert(change.kind);
        for (const DiffReason& reason : change.reasons)
            reasons.insert(reason.kind);
    }
    std::vector<int> missing;
    // Walks the change kinds as integers from 0 to SatelliteChanged and records the number of each
    // one not seen.
    for (int k = 0; k <= static_cast<int>(DiffChangeKind::SatelliteChanged); ++k) {
        if (!kinds.contains(static_cast<DiffChangeKind>(k)))
            missing.push_back(k);
    }
    // Missing reason kinds are recorded as 100 plus their value, so both lists fit in one vector
    // and a failure shows which is which.
    for (int k = 0; k <= static_cast<int>(DiffReasonKind::Motor); ++k) {
        if (!reasons.contains(static_cast<DiffReasonKind>(k)))
            missing.push_back(100 + k);
    }
    EXPECT_EQ(missing, std::vector<int>{}) << "kinds, and reasons from 100; the report:\n"
                                           << changesText(diffReport(diff));
    // lines is parallel to changes: entry i is diffChangeLine of change i.
    ASSERT_EQ(diff.lines.size(), diff.changes.size());
    for (std::size_t i = 0; i < diff.changes.size(); ++i)
        EXPECT_EQ(diff.lines[i], diffChangeLine(diff.changes[i]));

    // The counts only: no list, the same counts.
    const DatabaseDiff counts = diffDatabases(a, b, NameCharset::Iso8859_1, false);
    EXPECT_TRUE(counts.changes.empty());
    EXPECT_TRUE(counts.lines.empty());
    EXPECT_EQ(diffReport(counts).counts, diffReport(diff).counts);
    // The overload taking the two databases gives the same text as building the report from a
    // diff.
    EXPECT_EQ(changesText(a, b, NameCharset::Iso8859_1), changesText(diffReport(diff)));
}

TEST(DiffLines, EachKindWritesStbctlsLine)
{
    // Each case builds a change by hand: its kind, its values in the order the renderer reads
    // them, then its reasons.
    const struct
    {
        DiffChange change;
        const char* line;
    } cases[] = {
        {{DiffChangeKind::ChannelAdded, {"ZDF", "19.2E", "11953/H", "28006"}, {}},
         "+ ZDF (19.2E 11953/H sid 28006)"},
        {{DiffChangeKind::ChannelRemoved, {"ZDF", "?", "?", "0"}, {}}, "- ZDF (? ? sid 0)"},
        {{DiffChangeKind::RadioChannelMoved, {"Bayern 3", "3", "12"}, {}},
         "> Bayern 3: radio 3 -> 12"},
        {{DiffChangeKind::ChannelRenamed, {"ZDF", "ZDF HD"}, {}},
         "~ ZDF HD: name \"ZDF\" -> \"ZDF HD\""},
        {{DiffChangeKind::ChannelCasMask, {"Sky", "0", "1"}, {}}, "~ Sky: cas_mask 0 -> 1"},
        {{DiffChangeKind::ChannelTransponder, {"ZDF", "19.2E", "11953/H", "13.0E", "?"}, {}},
         "~ ZDF: transponder 19.2E 11953/H -> 13.0E ?"},
        {{DiffChangeKind::UserListChanged,
          {"3"},
          {{DiffReasonKind::Name, {"", "Sport"}}, {DiffReasonKind::RadioPart, {"4", "5"}}}},
         "= list 3: name \"\" -> \"Sport\", radio part 4 -> 5 entries"},
        {{DiffChangeKind::TransponderRemoved, {"19.2E", "10729/22000/V"}, {}},
         "- transponder 19.2E 10729/22000/V"},
        {{DiffChangeKind::TransponderSymbolRate, {"19.2E", "11051/V", "22000", "27500"}, {}},
         "~ 19.2E 11051/V: symbol_rate 22000 -> 27500"},
        {{DiffChangeKind::SatelliteChanged,
          {"Astra", "19.2E"},
          {{DiffReasonKind::Lnb, {"Universal", "Auto", "10750", "Off"}},
           {DiffReasonKind::Tone, {"Off", "On"}},
           {DiffReasonKind::Diseqc, {"Off", "Off", "DiSEqC B", "3"}},
           {DiffReasonKind::Motor, {"0", "3"}}}},
         "~ satellite Astra (19.2E): LNB Universal Auto -> 10750 Off, 22kHz Off -> On, DiSEqC "
         "Off Off -> DiSEqC B 3, motor 0 -> 3"},
        // A name is a value, never a format: "%2" in it stays.
        {{DiffChangeKind::TvChannelMoved, {"100%2", "1", "2"}, {}}, "> 100%2: TV 1 -> 2"},
    };
    // Reasons are joined with ", " after the change's own head, as the list and satellite cases
    // show.
    for (const auto& c : cases)
        EXPECT_EQ(diffChangeLine(c.change), c.line);
}

} // namespace
} // namespace tt
