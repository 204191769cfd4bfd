/*
 * Turns a name typed in a dialog into the bytes to store, reusing the stored bytes when the typed
 * text equals how they were shown.
 */
#include "editors/typed_name.h"

namespace tt {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

bool unknownSelector(std::string_view stored)
{
    if (stored.empty())
        return false;
    const auto first = static_cast<unsigned char>(stored[0]);
    // The result is true only when the first byte lies below kNameSelectorEnd and selectorCharset
    // knows no set for it; an empty name or a leading zero byte gives false.
    return first != 0 && first < kNameSelectorEnd && !selectorCharset(first);
}

} // namespace

Result<std::string> typedChannelName(std::string_view typed, std::string_view replaced,
                                     NameCharset defaultSet)
{
    if (typed == decodeName(replaced, defaultSet) && replaced.size() <= kChannelNameBytes)
        return std::string(replaced);
    // An unknown selector shows as U+FFFD in front; it is the selector, not typed text.
    if (unknownSelector(replaced) && typed.starts_with(kReplacementUtf8))
        typed.remove_prefix(kReplacementUtf8.size());
    return encodeName(typed, replaced, defaultSet, kChannelNameBytes);
}

Result<std::string> typedPlainName(std::string_view typed, std::string_view replaced,
                                   NameCharset defaultSet, std::size_t limit)
{
    if (typed == decodeText(replaced, defaultSet) && replaced.size() <= limit)
        return std::string(replaced);
    // An empty replaced name is passed, so no selector is carried into the plain name.
    return encodeName(typed, {}, defaultSet, limit);
}

} // namespace tt
