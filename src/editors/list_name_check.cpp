#include "editors/list_name_check.h"

namespace tt {

ListNameCheck checkListName(const std::string& typed, const std::string& label,
                            NameCharset defaultSet, Prompter& prompter)
{
    const char* blanks = " \t\r\n\v\f";
    const auto first = typed.find_first_not_of(blanks);
    if (first == std::string::npos) {
        prompter.message(Msg::InsertNewName);
        return {std::nullopt, true};
    }
    std::string name = typed.substr(first, typed.find_last_not_of(blanks) - first + 1);
    // The label typed back is no change, even one whose bytes do not show cleanly.
    if (name != label) {
        const auto stored =
            encodeName(name, {}, defaultSet, static_cast<std::size_t>(kListNameMax));
        if (!stored) {
            prompter.message(stored.failure());
            return {};
        }
    }
    return {std::move(name), false};
}

} // namespace tt
