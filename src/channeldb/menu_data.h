#pragma once

#include "channeldb/channel_images.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tt {

// The receiver PIN stored in menudata.dat, as a number and as its "%04d" text.
std::uint16_t receiverPinValue(const Image& menudata);
std::string receiverPin(const Image& menudata);
void setReceiverPin(Image& menudata, std::uint16_t pin);

// User list k (1 to 10): its name flag, its stored name, and its label ("User %d"
// unless the flag is set, then the name).
bool userListNamed(const Image& menudata, int k);
std::string userListName(const Image& menudata, int k);
std::string userListLabel(const Image& menudata, int k);
std::array<std::string, 10> userListLabels(const Image& menudata);

// Writes the name (cut to 15 bytes, zero-terminated) and sets the name flag to 1.
void setUserListName(Image& menudata, int k, std::string_view name);

// Copies user list k's name flag and its whole name field, byte for byte, from another
// menudata image.
void copyUserListName(Image& to, const Image& from, int k);

} // namespace tt
