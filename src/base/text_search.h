#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tt {

// UTF-8 text in the form searches compare: lower case, accents dropped ("É" -> "e",
// "ß" -> "ss", "Č" -> "c", "Ё" -> "е", "Ά" -> "α"). Other characters stay as they are; a
// broken sequence becomes a byte no folded text holds, so it finds nothing.
std::string foldForSearch(std::string_view utf8);

// UTF-8 text in lower case only, accents kept ("Éte" -> "éte"), with the blanks and tabs
// at both ends left out: the form two names are compared in when one channel list is
// matched against another. Latin, Greek and Cyrillic capitals are lowered.
std::string foldCaseTrimmed(std::string_view utf8);

// A query as typed, matched against texts as shown (both UTF-8): contained, case and
// accents ignored. The empty query matches everything.
class TextMatcher
{
public:
    explicit TextMatcher(std::string_view query);

    bool matchesEverything() const { return m_query.empty(); }
    bool matches(std::string_view text) const;
    // The same for a text already folded with foldForSearch: a list that folds its texts
    // once matches each keystroke without folding them again.
    bool matchesFolded(std::string_view folded) const
    {
        return folded.find(m_query) != std::string_view::npos;
    }

private:
    std::string m_query;
    mutable std::string m_folded;
};

// The rows 0..count-1 whose shown text, textOf(row), contains the query, ascending; every
// row for an empty query. Rows keep their own numbers, so a filtered list maps back.
template <typename TextOf>
std::vector<int> matchingRows(int count, TextOf&& textOf, std::string_view query)
{
    const TextMatcher matcher(query);
    std::vector<int> rows;
    rows.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (int r = 0; r < count; ++r) {
        if (matcher.matchesEverything() || matcher.matches(textOf(r)))
            rows.push_back(r);
    }
    return rows;
}

} // namespace tt
