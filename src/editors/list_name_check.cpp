#include "editors/list_name_check.h"

#include "base/conversions.h"

namespace tt {

ListNameCheck checkListName(const std::string& typed, Prompter& prompter)
{
    const char* blanks = " \t\r\n\v\f";
    const auto first = typed.find_first_not_of(blanks);
    if (first == std::string::npos) {
        prompter.message(Msg::InsertNewName);
        return {std::nullopt, true};
    }
    std::string name = typed.substr(first, typed.find_last_not_of(blanks) - first + 1);
    if (name.size() > static_cast<std::size_t>(kListNameMax)) {
        prompter.message(format("%s : %d", messageText(Msg::MaxCharacters).c_str(), kListNameMax));
        return {};
    }
    return {std::move(name), false};
}

} // namespace tt
