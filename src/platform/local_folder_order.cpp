/*
 * Sorts a listing's folders and files by their names folded to lower case, breaking ties in byte
 * order.
 */
#include "platform/local_folder_order.h"

#include <algorithm>
#include <cctype>

namespace tt {
namespace {

bool foldedLess(const LocalEntry& a, const LocalEntry& b)
{
    const auto folded = [](const std::string& text) {
        std::string out = text;
        for (char& c : out)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    const auto fa = folded(a.name);
    const auto fb = folded(b.name);
    // Names equal once folded fall back to raw bytes, so "A" (65) sorts before "a" (97) and no two
    // distinct names compare equal.
    return fa != fb ? fa < fb : a.name < b.name;
}

} // namespace

void sortListing(LocalListing& listing)
{
    std::sort(listing.folders.begin(), listing.folders.end(), foldedLess);
    std::sort(listing.files.begin(), listing.files.end(), foldedLess);
}

} // namespace tt
