// Names in every character set, both ways: decoding gives valid UTF-8 for any bytes, a
// typed name the encoder accepts decodes back to what was typed within the limit, and a cut
// never splits a character.
#include "base/name_charset.h"
#include "base/utf8.h"

#include "fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace tt;

bool validUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        const std::size_t length = utf8At(text, pos, c);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const auto choices = defaultNameCharsets();
    const NameCharset set = choices[in.ConsumeIntegralInRange<std::size_t>(0, choices.size() - 1)];
    const std::size_t limit = in.ConsumeIntegralInRange<std::size_t>(0, 40);
    const std::string replaced = in.ConsumeRandomLengthString(8);
    const std::string bytes = in.ConsumeRandomLengthString(64);

    for (const NameCharset each : choices) {
        FUZZ_CHECK(validUtf8(decodeText(bytes, each)));
        FUZZ_CHECK(validUtf8(decodeName(bytes, each)));
    }

    // The typed text is either refused or stored within the limit, its selector kept, and
    // shown again exactly as typed.
    const std::string typed = in.ConsumeRemainingBytesAsString();
    if (const auto stored = encodeName(typed, replaced, set, limit)) {
        FUZZ_CHECK(stored->size() <= limit);
        const auto first = replaced.empty() ? 0 : static_cast<unsigned char>(replaced[0]);
        const bool selector = first > 0 && first < kNameSelectorEnd;
        if (selector)
            FUZZ_CHECK(!stored->empty() && static_cast<unsigned char>((*stored)[0]) == first);
        // A selector with no set here shows as a replacement character in front.
        const bool unknown = selector && !selectorCharset(first);
        FUZZ_CHECK(decodeName(*stored, set) == (unknown ? std::string(kReplacement) : "") + typed);
    }

    // A cut is a start of the name within the limit; of a name that decodes cleanly it
    // leaves whole characters only.
    const std::string_view cut = cutName(bytes, set, limit);
    FUZZ_CHECK(cut.size() <= limit || cut.size() == bytes.size());
    FUZZ_CHECK(std::string_view(bytes).substr(0, cut.size()) == cut);
    const std::string whole = decodeName(bytes, set);
    if (whole.find(kReplacement) == std::string::npos) {
        const std::string part = decodeName(cut, set);
        FUZZ_CHECK(whole.compare(0, part.size(), part) == 0);
        FUZZ_CHECK(part.find(kReplacement) == std::string::npos);
    }
    return 0;
}
