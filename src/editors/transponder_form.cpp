/*
 * Converts a stored transponder to the transponder dialog's text fields and list indices, and
 * checks that input before it is saved. Stored FEC codes cover both delivery systems in one range.
 * Codes from kFirstDvbS2Fec upward are DVB-S2 and are shown as indices into the DVB-S2 list, so
 * transponderForm subtracts that offset and checkTransponderForm adds it back.
 * checkTransponderForm refuses at the first failing field and tests for duplicates only once all
 * values are built.
 */
#include "editors/transponder_form.h"

#include "base/conversions.h"
#include "base/message_table.h"
#include "base/translatable.h"
#include "channeldb/uniqueness_checks.h"
#include "channeldb/value_codes.h"

namespace tt {
namespace {

// This range is shared by frequency and symbol rate, and 65535 is also the largest value their
// uint16_t fields hold.
constexpr long long kMin = 1000;
constexpr long long kMax = 65535;

bool inRange(long long v)
{
    return v >= kMin && v <= kMax;
}

int indexIn(int value, std::size_t size)
{
    // A stored code is mapped to a list index, or to -1 when the list has no such entry, which the
    // save check then refuses as unselected.
    return value >= 0 && static_cast<std::size_t>(value) < size ? value : -1;
}

} // namespace

const std::vector<std::string>& deliverySystemChoices()
{
    static const std::vector<std::string> choices = {"DVB-S", "DVB-S2"};
    return choices;
}

const std::vector<std::string>& fecChoices(int system)
{
    // An empty static list is returned so callers always get a valid reference; with system -1 the
    // FEC check then refuses every index.
    static const std::vector<std::string> none;
    if (system == kSystemDvbS)
        return dvbSFecTexts();
    if (system == kSystemDvbS2)
        return dvbS2FecTexts();
    return none;
}

const std::vector<std::string>& polarisationChoices()
{
    static const std::vector<std::string> choices = {TT_TRANSLATE_NOOP("Choice", "Vertical"),
                                                     TT_TRANSLATE_NOOP("Choice", "Horizontal")};
    return choices;
}

const std::vector<std::string>& pilotChoices()
{
    static const std::vector<std::string> choices = {TT_TRANSLATE_NOOP("Choice", "On"),
                                                     TT_TRANSLATE_NOOP("Choice", "Off"),
                                                     TT_TRANSLATE_NOOP("Choice", "Ignore")};
    return choices;
}

TransponderForm transponderForm(ConstTransponder transponder)
{
    TransponderForm form;
    form.frequency = format("%u", transponder.frequency());
    form.symbolRate = format("%u", transponder.symbolRate());
    const int fec = transponder.fec();
    form.system = fec >= kFirstDvbS2Fec ? kSystemDvbS2 : kSystemDvbS;
    // A stored code of kFirstDvbS2Fec + 2 gives DVB-S2 and index 2, and an index past the list's
    // end becomes -1.
    form.fec = indexIn(form.system == kSystemDvbS2 ? fec - kFirstDvbS2Fec : fec,
                       fecChoices(form.system).size());
    form.polarisation = indexIn(transponder.polarisation(), polarisationChoices().size());
    form.pilot = indexIn(transponder.pilot(), pilotChoices().size());
    return form;
}

FormCheck<TransponderValues> checkTransponderForm(const TransponderForm& form, const Image& chdata,
                                                  std::uint16_t satelliteId,
                                                  std::optional<int> ownPosition)
{
    TransponderValues values;
    const long long frequency = leadingDecimal(form.frequency);
    if (!inRange(frequency)) {
        return FormRefusal{format("%s : 1000 ~ 65535", messageText(Msg::FrequencyRange).c_str()),
                           FormField::Frequency};
    }
    const long long symbolRate = leadingDecimal(form.symbolRate);
    if (!inRange(symbolRate)) {
        return FormRefusal{format("%s : 1000 ~ 65535", messageText(Msg::SymbolRateRange).c_str()),
                           FormField::SymbolRate};
    }
    const auto& fecs = fecChoices(form.system);
    // When no system is chosen, fecs is empty, so this refuses until both a system and an FEC are
    // picked.
    if (form.fec < 0 || static_cast<std::size_t>(form.fec) >= fecs.size())
        return FormRefusal{messageText(Msg::SelectFec), FormField::Fec};
    if (form.polarisation < 0 ||
        static_cast<std::size_t>(form.polarisation) >= polarisationChoices().size())
        return FormRefusal{messageText(Msg::SelectPolarization), FormField::Polarisation};
    if (form.pilot < 0 || static_cast<std::size_t>(form.pilot) >= pilotChoices().size())
        return FormRefusal{messageText(Msg::SelectPilot), FormField::Pilot};

    values.frequency = static_cast<std::uint16_t>(frequency);
    values.symbolRate = static_cast<std::uint16_t>(symbolRate);
    values.fec = static_cast<std::uint8_t>(form.system == kSystemDvbS2 ? form.fec + kFirstDvbS2Fec
                                                                       : form.fec);
    values.polarisation = static_cast<std::uint8_t>(form.polarisation);
    values.pilot = static_cast<std::uint8_t>(form.pilot);
    // The duplicate check runs on the final stored values, and its refusal focuses the frequency
    // field.
    if (transponderTaken(chdata, satelliteId, values.frequency, values.symbolRate,
                         values.polarisation, ownPosition))
        return FormRefusal{messageText(Msg::TransponderAlreadyExists), FormField::Frequency};
    return values;
}

} // namespace tt
