#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

// The name as the A-Z view compares it: the bytes up to the terminator (or the whole
// field), with only A to Z turned to lower case. A selector byte stays part of it.
std::string azSortKey(std::string_view storedName);

// The A-Z view's order: a selection sort that, for each end position from the last down
// to the second, takes the first greatest key of the unsorted front and swaps it with the
// end. Returns the arrangement it leaves: result[i] is the index of the key that ends at
// row i. Equal keys end in exactly the order that procedure gives, in O(n log n).
std::vector<std::size_t> azOrder(const std::vector<std::string>& keys);

// The same order by the quadratic procedure itself; the reference for tests and benchmarks.
std::vector<std::size_t> azOrderBySelectionSort(const std::vector<std::string>& keys);

} // namespace tt
