#pragma once

#include "base/name_charset.h"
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

// The typed text (UTF-8) trimmed at both ends: empty shows "Insert new name." and clears
// the field. Text other than the list's label as shown must fit the default set (names of
// user lists have no selector): a character it cannot hold shows "Character not
// supported!", more than 15 stored bytes "Max. no. of characters : 15". The name given back
// is the trimmed text.
ListNameCheck checkListName(const std::string& typed, const std::string& label,
                            NameCharset defaultSet, Prompter& prompter);

} // namespace tt
