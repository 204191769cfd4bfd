/*
 * Helpers behind the window's exit prompt and the channel-rows setting. Parsing checks the range,
 * growthForRows gives the resize, and applyChannelRows stores a changed value.
 */
#include "app/window_commands.h"

#include "base/conversions.h"
#include "base/prompter.h"
#include "base/settings_store.h"

namespace tt {

bool confirmExit(const MainWindowModel& model, Prompter& prompter)
{
    if (!model.hasMode())
        return true;
    return prompter.question(Msg::ExitProgram);
}

std::optional<int> channelRowsFromText(const std::string& text, Prompter& prompter)
{
    const long long value = leadingDecimal(text);
    // Example: "25abc" reads as 25 and is accepted. "abc" reads as 0, so the range message is
    // shown.
    if (value < kMinGridRowCount || value > kMaxGridRowCount) {
        prompter.message(format("%s : %d ~ %d", messageText(Msg::ChannelNumberRange).c_str(),
                                kMinGridRowCount, kMaxGridRowCount));
        return std::nullopt;
    }
    return static_cast<int>(value);
}

WindowGrowth growthForRows(int rows)
{
    // Example: 15 rows gives d = (15 - 10) × 24 = 120, so {60, 120}. Integer division truncates an
    // odd d.
    const int d = (rows - kDefaultGridRowCount) * kRowHeight;
    return {d / 2, d};
}

bool applyChannelRows(MainWindowModel& model, SettingsStore& settings, int rows)
{
    if (rows == model.visibleRows())
        return false;
    model.setVisibleRows(rows);
    writeGridRowCount(settings, rows);
    return true;
}

} // namespace tt
