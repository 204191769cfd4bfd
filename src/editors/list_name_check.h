#pragma once

#include "base/prompter.h"

#include <optional>
#include <string>

namespace tt {

inline constexpr int kListNameMax = 15;

// What the Rename dialog does on "OK": the name to close with, or nothing (the dialog stays
// open) after its message was shown; clearField asks the dialog to empty its field.
struct ListNameCheck
{
    std::optional<std::string> name;
    bool clearField = false;
};

// The typed text (Latin-1 bytes) trimmed at both ends: empty shows "Insert new name." and
// clears the field; 16 characters or more shows "Max. no. of characters : 15".
ListNameCheck checkListName(const std::string& typed, Prompter& prompter);

} // namespace tt
