#pragma once

#include <QString>

namespace tt {

// The length of the number part of a channel list row's text, exactly as channelRowText
// (channeldb/channel_row.h) makes it: blanks padding the number to four digits, two more,
// the digits, four blanks; the name follows. 0 for a text of any other shape ("19.2E",
// "10729/V", "   3sat"), which is not split when drawn.
qsizetype numberedNamePrefix(const QString& text);

} // namespace tt
