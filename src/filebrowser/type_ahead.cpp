#include "filebrowser/type_ahead.h"

#include <algorithm>

namespace tt {
namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithFolded(std::string_view name, std::string_view prefix)
{
    return name.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), name.begin(),
                      [](char a, char b) { return lower(a) == lower(b); });
}

// "aaa": one letter typed again and again.
bool oneLetterRepeated(std::string_view text)
{
    return text.size() > 1 && std::all_of(text.begin(), text.end(),
                                          [&](char c) { return lower(c) == lower(text[0]); });
}

} // namespace

int TypeAhead::type(std::string_view typed, std::chrono::steady_clock::time_point now,
                    const std::vector<std::string>& names, int current)
{
    if (typed.empty() || names.empty())
        return -1;
    const bool goesOn = typing(now);
    m_last = now;
    m_text = goesOn ? m_text + std::string(typed) : std::string(typed);
    std::string_view search = m_text;
    // A new text, or a letter typed again, looks from the row after the focus; a longer
    // text first keeps the row it found.
    bool fromNext = !goesOn;
    if (oneLetterRepeated(search)) {
        search = search.substr(0, 1);
        fromNext = true;
    }
    const int count = static_cast<int>(names.size());
    const int start = std::clamp(current < 0 ? 0 : current + (fromNext ? 1 : 0), 0, count);
    for (int i = 0; i < count; ++i) {
        const int row = (start + i) % count;
        if (startsWithFolded(names[static_cast<std::size_t>(row)], search))
            return row;
    }
    return -1;
}

} // namespace tt
