#pragma once

#include <QPixmap>
#include <QStringList>
#include <QVector>

#include <memory>
#include <span>

namespace tt {

class CGridCell;
struct ChannelRow;

inline constexpr int kIconSize = 24;

// The channel lists' icons, in image-list order.
enum ChannelIcon { IconHd = 0, IconScrambled = 1, IconLocked = 2, IconNew = 3 };

// The 24 x 24 icons drawn with a transparent background: HD (the letters HD), scrambled
// (a dollar sign), locked (a padlock), and the small "new" tag before a new channel's name,
// in that order.
QVector<QPixmap> channelIcons();

// What the icons mean, in the same order, for screen readers.
QStringList channelIconNames();
// The names of a channel list's four columns, for screen readers.
QStringList channelColumnNames();

// A transparent kIconSize square to draw an icon of the same size on.
QPixmap blankIcon();

// A channel list row's four cells: the text (after the "new" tag for a new channel), then
// the HD, scrambled and locked icons.
void setChannelCells(std::span<const std::unique_ptr<CGridCell>> cells, const ChannelRow& row,
                     bool isNew = false);

} // namespace tt
