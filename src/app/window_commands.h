#pragma once

#include "app/main_window_model.h"

#include <optional>
#include <string>

namespace tt {

class Prompter;
class SettingsStore;

// "exit" and the close box: with a mode set, "Exit program?" decides; without one the
// window closes at once. True when the window may close.
bool confirmExit(const MainWindowModel& model, Prompter& prompter);

// The "channel number display" field on "Apply": the leading-decimal value when it lies in
// 10..30, otherwise the range message is shown and nullopt keeps the dialog open.
std::optional<int> channelRowsFromText(const std::string& text, Prompter& prompter);

// How the window changes for n visible channel rows, from the geometry recorded for 10:
// d = (n - 10) * 24; the window's top edge moves up by topShift (d / 2), its height and the
// heights of the frame and the three grids grow by heightGrowth (d).
struct WindowGrowth
{
    int topShift = 0;
    int heightGrowth = 0;

    bool operator==(const WindowGrowth&) const = default;
};
WindowGrowth growthForRows(int rows);

// The dialog closed with a value: when it differs from the current number of rows it
// becomes the model's, is written to GridRowCount, and true asks the window to resize by
// growthForRows(rows). The same value changes nothing and writes nothing.
bool applyChannelRows(MainWindowModel& model, SettingsStore& settings, int rows);

} // namespace tt
