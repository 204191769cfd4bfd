#pragma once

#include "base/diff_report.h"

#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace tt {

// The change report of the compare in the user's language, from the same list of changes
// that stbctl writes as English lines: each count with the language's plural forms, each
// change as a translated format with its values (names, positions, frequencies, PIDs)
// isolated by valueText(), so that they keep their own direction. In English the lines read
// as stbctl's.

// "channels added: 3" … "user lists changed: 0", in that order.
QStringList diffCountUiLines(const DiffReport& report);
// One of stbctl's count lines ("channels added: 3", as a message after a checked update
// holds them) in the user's language; null when the line is none.
QString diffCountUiLineFromEnglish(const QString& english);
// One change: "> ZDF: TV 12 -> 40".
QString diffChangeUiLine(const DiffChange& change);
// The report's changes, one line each, each ending in a line break.
QString diffChangesUiText(const DiffReport& report);
// The counts, a blank line and the changes; "No changes." alone when nothing differs.
QString diffReportUiText(const DiffReport& report);
// The counts that are not zero, joined as the language joins a list ("channels added: 3,
// channels moved: 5"); empty when all are zero.
QString diffCountsSummaryUiText(const DiffReport& report);

// A report's paragraphs run in the application's direction, right to left in Arabic, Hebrew
// and Persian also where a line starts with a value or a sign ("> ", "+ "). Left to right
// the lines do not wrap; right to left they wrap at the report's edge, where they start.
void followApplicationDirection(QPlainTextEdit& report);

} // namespace tt
