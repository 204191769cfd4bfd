#pragma once

#include "base/diff_report.h"

#include <string>
#include <vector>

namespace tt {

// The English lines of a change report, as stbctl writes them and scripts read them.

// One change: "+ Name (19.2E 10729/V sid 61)", "> Name: TV 12 -> 40", "= list 3: …".
std::string diffChangeLine(const DiffChange& change);

// "channels added: N" … "user lists changed: N", one line each in that order.
std::vector<std::string> diffCountLines(const DiffReport& report);

// The count lines, a blank line and the change lines, or "No changes." when the databases
// hold the same.
std::string changesText(const DiffReport& report);

} // namespace tt
