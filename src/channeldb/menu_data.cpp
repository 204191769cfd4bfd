/*
 * Reads and writes the receiver PIN and the user-list names kept in the menudata.dat image. Each
 * accessor first checks the image size, and the list accessors also check that k lies in 1..10,
 * throwing before any byte is touched. List k owns flag byte 193 + k - 1 and a 16-byte name field
 * at nameOffset(k); list 3's name, for example, starts at 203 + 2 * 16 = 235.
 */
#include "channeldb/menu_data.h"

#include "base/conversions.h"
#include "channeldb/byte_access.h"
#include "channeldb/db_layout.h"

#include <cstring>
#include <stdexcept>

namespace tt {
namespace {

void checkList(const Image& menudata, int k)
{
    if (menudata.size() != kMenudataSize)
        throw std::length_error("menudata image of the wrong size");
    if (k < 1 || k > layout::kUserListCount)
        throw std::out_of_range("user list number");
}

std::size_t nameOffset(int k)
{
    return layout::kUserListNames + static_cast<std::size_t>(k - 1) * layout::kUserListNameSize;
}

} // namespace

std::uint16_t receiverPinValue(const Image& menudata)
{
    if (menudata.size() != kMenudataSize)
        throw std::length_error("menudata image of the wrong size");
    return bytes::getU16(menudata.data() + layout::kPin);
}

std::string receiverPin(const Image& menudata)
{
    // The PIN prints with at least four digits, so 42 gives "0042" and 12345 gives "12345".
    return format("%04d", static_cast<int>(receiverPinValue(menudata)));
}

void setReceiverPin(Image& menudata, std::uint16_t pin)
{
    if (menudata.size() != kMenudataSize)
        throw std::length_error("menudata image of the wrong size");
    bytes::putU16(menudata.data() + layout::kPin, pin);
}

bool userListNamed(const Image& menudata, int k)
{
    checkList(menudata, k);
    return menudata[layout::kUserListFlags + static_cast<std::size_t>(k - 1)] != 0;
}

std::string userListName(const Image& menudata, int k)
{
    checkList(menudata, k);
    return bytes::getName(menudata.data() + nameOffset(k), layout::kUserListNameSize);
}

std::string userListLabel(const Image& menudata, int k)
{
    // The name is read only when the flag byte is non-zero. A list whose flag is 0 gets "User k"
    // whatever its name bytes hold.
    return userListNamed(menudata, k) ? userListName(menudata, k) : format("User %d", k);
}

std::array<std::string, 10> userListLabels(const Image& menudata)
{
    std::array<std::string, 10> labels;
    for (int k = 1; k <= layout::kUserListCount; ++k)
        labels[static_cast<std::size_t>(k - 1)] = userListLabel(menudata, k);
    return labels;
}

void setUserListName(Image& menudata, int k, std::string_view name)
{
    checkList(menudata, k);
    bytes::putName(menudata.data() + nameOffset(k), layout::kUserListNameSize, name);
    // Setting the flag makes the stored name the label from then on, even when that name is empty.
    menudata[layout::kUserListFlags + static_cast<std::size_t>(k - 1)] = 1;
}

void copyUserListName(Image& to, const Image& from, int k)
{
    checkList(to, k);
    checkList(from, k);
    const std::size_t flag = layout::kUserListFlags + static_cast<std::size_t>(k - 1);
    to[flag] = from[flag];
    // Both images are checked first, so a wrong-sized source throws before the destination
    // changes.
    std::memcpy(to.data() + nameOffset(k), from.data() + nameOffset(k), layout::kUserListNameSize);
}

} // namespace tt
