#include "widgets/diff_report_text.h"

#include "widgets/message_text.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

namespace tt {

namespace {

constexpr const char* kContext = "DiffReport";

QString translated(const char* source, int n = -1)
{
    return QCoreApplication::translate(kContext, source, nullptr, n);
}

QString countLine(DiffCount count, int n)
{
    switch (count) {
    case DiffCount::ChannelsAdded:
        //: A count of the compare of two databases; the same plural rules for all ten.
        return QCoreApplication::translate("DiffReport", "channels added: %n", nullptr, n);
    case DiffCount::ChannelsRemoved:
        return QCoreApplication::translate("DiffReport", "channels removed: %n", nullptr, n);
    case DiffCount::ChannelsMoved:
        return QCoreApplication::translate("DiffReport", "channels moved: %n", nullptr, n);
    case DiffCount::ChannelsRenamed:
        return QCoreApplication::translate("DiffReport", "channels renamed: %n", nullptr, n);
    case DiffCount::ChannelsChanged:
        //: Channels with another PID, service id, CA mask, type, lock or transponder.
        return QCoreApplication::translate("DiffReport", "channels changed: %n", nullptr, n);
    case DiffCount::TranspondersAdded:
        return QCoreApplication::translate("DiffReport", "transponders added: %n", nullptr, n);
    case DiffCount::TranspondersRemoved:
        return QCoreApplication::translate("DiffReport", "transponders removed: %n", nullptr, n);
    case DiffCount::TranspondersChanged:
        return QCoreApplication::translate("DiffReport", "transponders changed: %n", nullptr, n);
    case DiffCount::SatellitesChanged:
        return QCoreApplication::translate("DiffReport", "satellites changed: %n", nullptr, n);
    case DiffCount::UserListsChanged:
        //: User lists are the favourites lists 1 to 10.
        return QCoreApplication::translate("DiffReport", "user lists changed: %n", nullptr, n);
    }
    return {};
}

QString changeFormat(DiffChangeKind kind)
{
    switch (kind) {
    case DiffChangeKind::ChannelAdded:
        //: A change line of the compare: + added, - removed, > moved, ~ changed, = user list.
        //: Keep the sign first. %1 channel name, %2 orbital position ("19.2E"), %3
        //: frequency/polarisation ("10729/V"), %4 service id.
        return QCoreApplication::translate("DiffReport", "+ %1 (%2 %3 sid %4)");
    case DiffChangeKind::ChannelRemoved:
        //: %1 channel name, %2 orbital position, %3 frequency/polarisation, %4 service id.
        return QCoreApplication::translate("DiffReport", "- %1 (%2 %3 sid %4)");
    case DiffChangeKind::TvChannelMoved:
        //: %1 channel name, %2 its TV channel number before, %3 after.
        return QCoreApplication::translate("DiffReport", "> %1: TV %2 -> %3");
    case DiffChangeKind::RadioChannelMoved:
        //: %1 channel name, %2 its radio channel number before, %3 after.
        return QCoreApplication::translate("DiffReport", "> %1: radio %2 -> %3");
    case DiffChangeKind::ChannelRenamed:
        //: %1 the channel's name before, %2 its name now (which also leads the line).
        return QCoreApplication::translate("DiffReport", "~ %2: name \"%1\" -> \"%2\"");
    case DiffChangeKind::ChannelServiceId:
        //: %1 channel name, %2 the value before, %3 after (the same for the PIDs below).
        return QCoreApplication::translate("DiffReport", "~ %1: service_id %2 -> %3");
    case DiffChangeKind::ChannelPmtPid:
        return QCoreApplication::translate("DiffReport", "~ %1: pmt_pid %2 -> %3");
    case DiffChangeKind::ChannelVideoPid:
        return QCoreApplication::translate("DiffReport", "~ %1: video_pid %2 -> %3");
    case DiffChangeKind::ChannelAudioPid:
        return QCoreApplication::translate("DiffReport", "~ %1: audio_pid %2 -> %3");
    case DiffChangeKind::ChannelPcrPid:
        return QCoreApplication::translate("DiffReport", "~ %1: pcr_pid %2 -> %3");
    case DiffChangeKind::ChannelCasMask:
        //: The CA mask: which conditional access systems the channel uses.
        return QCoreApplication::translate("DiffReport", "~ %1: cas_mask %2 -> %3");
    case DiffChangeKind::ChannelServiceType:
        //: The service type as its number: 0 SDTV, 1 radio, 2 HDTV.
        return QCoreApplication::translate("DiffReport", "~ %1: service_type %2 -> %3");
    case DiffChangeKind::ChannelLock:
        //: The parental lock as its number: 0 unlocked, 1 locked.
        return QCoreApplication::translate("DiffReport", "~ %1: lock %2 -> %3");
    case DiffChangeKind::ChannelTransponder:
        //: %1 channel name; %2 %3 the orbital position and frequency/polarisation of its
        //: transponder before, %4 %5 after ("19.2E 10729/V -> 13.0E 11034/V").
        return QCoreApplication::translate("DiffReport", "~ %1: transponder %2 %3 -> %4 %5");
    case DiffChangeKind::UserListChanged:
        //: %1 the user (favourites) list's number, %2 what changed in it.
        return QCoreApplication::translate("DiffReport", "= list %1: %2");
    case DiffChangeKind::TransponderAdded:
        //: %1 orbital position, %2 frequency/symbol rate/polarisation ("10729/22000/V").
        return QCoreApplication::translate("DiffReport", "+ transponder %1 %2");
    case DiffChangeKind::TransponderRemoved:
        //: %1 orbital position, %2 frequency/symbol rate/polarisation.
        return QCoreApplication::translate("DiffReport", "- transponder %1 %2");
    case DiffChangeKind::TransponderFrequency:
        //: %1 %2 the transponder as orbital position and frequency/polarisation ("19.2E
        //: 11051/V"); %3 the value before, %4 after (the same for the three below).
        return QCoreApplication::translate("DiffReport", "~ %1 %2: frequency %3 -> %4");
    case DiffChangeKind::TransponderSymbolRate:
        return QCoreApplication::translate("DiffReport", "~ %1 %2: symbol_rate %3 -> %4");
    case DiffChangeKind::TransponderFec:
        return QCoreApplication::translate("DiffReport", "~ %1 %2: fec %3 -> %4");
    case DiffChangeKind::TransponderPilot:
        return QCoreApplication::translate("DiffReport", "~ %1 %2: pilot %3 -> %4");
    case DiffChangeKind::SatelliteAdded:
        //: %1 satellite name, %2 its orbital position.
        return QCoreApplication::translate("DiffReport", "+ satellite %1 (%2)");
    case DiffChangeKind::SatelliteRemoved:
        //: %1 satellite name, %2 its orbital position.
        return QCoreApplication::translate("DiffReport", "- satellite %1 (%2)");
    case DiffChangeKind::SatelliteChanged:
        //: %1 satellite name, %2 its orbital position, %3 what changed in it.
        return QCoreApplication::translate("DiffReport", "~ satellite %1 (%2): %3");
    }
    return {};
}

QString reasonFormat(DiffReasonKind kind)
{
    switch (kind) {
    case DiffReasonKind::Name:
        //: What changed in a user list or satellite: its name, %1 before, %2 after.
        return QCoreApplication::translate("DiffReport", "name \"%1\" -> \"%2\"");
    case DiffReasonKind::TvPart:
        //: A user list's TV channels: %1 entries before, %2 after.
        return QCoreApplication::translate("DiffReport", "TV part %1 -> %2 entries");
    case DiffReasonKind::RadioPart:
        //: A user list's radio channels: %1 entries before, %2 after.
        return QCoreApplication::translate("DiffReport", "radio part %1 -> %2 entries");
    case DiffReasonKind::Lnb:
        //: A satellite's LNB: %1 type and %2 power before, %3 %4 after.
        return QCoreApplication::translate("DiffReport", "LNB %1 %2 -> %3 %4");
    case DiffReasonKind::Tone:
        //: A satellite's 22 kHz tone: %1 before, %2 after.
        return QCoreApplication::translate("DiffReport", "22kHz %1 -> %2");
    case DiffReasonKind::Diseqc:
        //: A satellite's DiSEqC: %1 port and %2 DiSEqC 1.1 input before, %3 %4 after.
        return QCoreApplication::translate("DiffReport", "DiSEqC %1 %2 -> %3 %4");
    case DiffReasonKind::Motor:
        //: A satellite's motor position number: %1 before, %2 after.
        return QCoreApplication::translate("DiffReport", "motor %1 -> %2");
    }
    return {};
}

// The settings' words ("Off", "Auto", "Universal") as the editors' choices show them; the
// other values stay as they are.
bool isChoice(DiffChangeKind kind, std::size_t value)
{
    return (kind == DiffChangeKind::TransponderFec || kind == DiffChangeKind::TransponderPilot) &&
           value >= 2;
}

bool isChoice(DiffReasonKind kind)
{
    return kind == DiffReasonKind::Lnb || kind == DiffReasonKind::Tone ||
           kind == DiffReasonKind::Diseqc;
}

QString valuePart(const std::string& value, bool choice)
{
    return valueText(choice ? uiText("Choice", value) : QString::fromStdString(value));
}

// The format with %1.. replaced by the parts in one pass, so that a part holding "%2" (a
// channel may be named so) stays as it is.
QString filled(const QString& format, const QStringList& parts)
{
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('%') && i + 1 < format.size() &&
            format.at(i + 1) >= QLatin1Char('1') && format.at(i + 1) <= QLatin1Char('9')) {
            const qsizetype n = format.at(i + 1).unicode() - '1';
            if (n < parts.size()) {
                out += parts.at(n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString joined(const QStringList& items)
{
    QString text;
    for (const QString& item : items) {
        //: Joins the items of a list: "channels added: 3, channels moved: 5".
        text = text.isEmpty()
                   ? item
                   : translated(QT_TRANSLATE_NOOP("DiffReport", "%1, %2")).arg(text, item);
    }
    return text;
}

} // namespace

QStringList diffCountUiLines(const DiffReport& report)
{
    QStringList lines;
    for (std::size_t i = 0; i < kDiffCountKinds; ++i)
        lines << countLine(static_cast<DiffCount>(i), report.counts[i]);
    return lines;
}

QString diffCountUiLineFromEnglish(const QString& english)
{
    for (std::size_t i = 0; i < kDiffCountKinds; ++i) {
        const QString prefix = QString::fromLatin1(kDiffCountNames[i]) + QStringLiteral(": ");
        if (!english.startsWith(prefix))
            continue;
        bool ok = false;
        const int n = english.mid(prefix.size()).toInt(&ok);
        return ok ? countLine(static_cast<DiffCount>(i), n) : QString();
    }
    return {};
}

QString diffChangeUiLine(const DiffChange& change)
{
    QStringList parts;
    for (std::size_t i = 0; i < change.values.size(); ++i)
        parts << valuePart(change.values[i], isChoice(change.kind, i));
    if (!change.reasons.empty()) {
        QStringList reasons;
        for (const DiffReason& reason : change.reasons) {
            QStringList values;
            for (const std::string& value : reason.values)
                values << valuePart(value, isChoice(reason.kind));
            reasons << filled(reasonFormat(reason.kind), values);
        }
        parts << joined(reasons);
    }
    return filled(changeFormat(change.kind), parts);
}

QString diffChangesUiText(const DiffReport& report)
{
    QString text;
    for (const DiffChange& change : report.changes)
        text += diffChangeUiLine(change) + QLatin1Char('\n');
    return text;
}

QString diffReportUiText(const DiffReport& report)
{
    if (report.empty)
        return translated(QT_TRANSLATE_NOOP("DiffReport", "No changes."));
    return diffCountUiLines(report).join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
           diffChangesUiText(report);
}

QString diffCountsSummaryUiText(const DiffReport& report)
{
    QStringList counts;
    for (std::size_t i = 0; i < kDiffCountKinds; ++i) {
        if (report.counts[i] != 0)
            counts << countLine(static_cast<DiffCount>(i), report.counts[i]);
    }
    return joined(counts);
}

void followApplicationDirection(QPlainTextEdit& report)
{
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    const bool rightToLeft = direction == Qt::RightToLeft;
    // A line that does not wrap is laid out in an unbounded width, so right to left it
    // would start far beyond the right edge: there the lines wrap at the edge instead.
    report.setLineWrapMode(rightToLeft ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    QTextOption option = report.document()->defaultTextOption();
    option.setTextDirection(direction);
    // The plain text layout does not mirror the alignment as the rich one does.
    option.setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    report.document()->setDefaultTextOption(option);
}

} // namespace tt
