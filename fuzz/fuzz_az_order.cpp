// The A-Z order for any set of names is the order the selection sort gives, equal names
// included.
#include "channeldb/az_order.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    std::vector<std::string> keys;
    // Short names from a few letters make equal keys common.
    while (in.remaining_bytes() > 0 && keys.size() < 300)
        keys.push_back(tt::azSortKey(in.ConsumeRandomLengthString(6)));
    if (tt::azOrder(keys) != tt::azOrderBySelectionSort(keys))
        std::abort();
    return 0;
}
