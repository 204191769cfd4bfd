/*
 * Accumulates items to copy while keeping totalBytes and fileCount equal to the sums over the file
 * items. A folder adds an item but changes neither total, and append merges both lists' totals.
 */
#include "filebrowser/transfer_list.h"

namespace tt {

std::string TransferItem::text() const
{
    // A folder "a/b" gives "0|a/b|0"; a 10-byte file "x" gives "1|x|10".
    return std::string(folder ? "0" : "1") + "|" + path + "|" + std::to_string(size);
}

void TransferList::addFile(std::string path, std::int64_t size)
{
    items.push_back({false, std::move(path), size});
    totalBytes += size;
    ++fileCount;
}

void TransferList::addFolder(std::string path)
{
    items.push_back({true, std::move(path), 0});
}

void TransferList::append(const TransferList& other)
{
    items.insert(items.end(), other.items.begin(), other.items.end());
    totalBytes += other.totalBytes;
    fileCount += other.fileCount;
}

} // namespace tt
