#pragma once

#include <QPixmap>
#include <QVector>

namespace tt {

inline constexpr int kIconSize = 24;

// The channel lists' icons, in image-list order.
enum ChannelIcon { IconHd = 0, IconScrambled = 1, IconLocked = 2 };

// The three 24 x 24 icons drawn with a transparent background: HD (the letters HD),
// scrambled (a dollar sign), locked (a padlock), in that order.
QVector<QPixmap> channelIcons();

// A transparent kIconSize square to draw an icon of the same size on.
QPixmap blankIcon();

} // namespace tt
