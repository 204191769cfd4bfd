/*
 * Measures the numbered prefix of a row text by counting its leading blanks, its digits and four
 * trailing blanks.
 */
#include "grid/numbered_name.h"

#include <algorithm>

namespace tt {

qsizetype numberedNamePrefix(const QString& text)
{
    const auto isBlank = [&](qsizetype i) { return i < text.size() && text[i] == u' '; };
    const auto isDigit = [&](qsizetype i) {
        return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
    };
    qsizetype blanks = 0;
    while (isBlank(blanks))
        ++blanks;
    qsizetype end = blanks;
    while (isDigit(end))
        ++end;
    const qsizetype digits = end - blanks;
    // One digit needs 5 leading blanks, and four or more digits need 2; a text of 5 blanks, the
    // digit 7 and 4 blanks returns 10.
    if (digits == 0 || blanks != 2 + std::max<qsizetype>(0, 4 - digits))
        return 0;
    for (qsizetype i = end; i < end + 4; ++i)
        if (!isBlank(i))
            return 0;
    return end + 4;
}

} // namespace tt
