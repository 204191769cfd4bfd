#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

// Typing the first letters of a name moves to the next row whose name starts with them,
// as Qt's item views do: keys typed within a second of each other make one text, a longer
// pause starts a new one, and one letter typed again goes on to the next row with it.
// Letters match in either case.
class TypeAhead
{
public:
    static constexpr std::chrono::milliseconds kPause{1000};

    // The row to go to after `typed` was typed at `now`, with the focus on row `current`
    // of `names` (-1 for none); -1 when no name matches.
    int type(std::string_view typed, std::chrono::steady_clock::time_point now,
             const std::vector<std::string>& names, int current);
    // A focus moved by other means ends the text typed so far.
    void reset() { m_text.clear(); }
    // A text is being typed: a key now would go on with it.
    bool typing(std::chrono::steady_clock::time_point now) const
    {
        return !m_text.empty() && now - m_last < kPause;
    }

private:
    std::string m_text;
    std::chrono::steady_clock::time_point m_last{};
};

} // namespace tt
