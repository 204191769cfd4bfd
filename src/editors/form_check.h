#pragma once

#include <string>
#include <variant>

namespace tt {

// The controls of the three field dialogs that a refused save puts the focus on.
enum class FormField {
    Name,
    Position,
    Lnb,
    MotorPosition,
    Frequency,
    SymbolRate,
    Fec,
    Polarisation,
    Pilot,
    ServiceId,
    PmtPid,
    VideoPid,
    AudioPid,
    PcrPid,
};

// The first check a dialog's input failed: the message box text and where the focus goes.
struct FormRefusal
{
    std::string text;
    FormField focus;

    friend bool operator==(const FormRefusal&, const FormRefusal&) = default;
};

// What a save check gives back: the record values to write, or the first refusal.
template <typename Values> class FormCheck
{
public:
    FormCheck(Values values) : m_result(std::move(values)) {}
    FormCheck(FormRefusal refusal) : m_result(std::move(refusal)) {}

    bool accepted() const { return std::holds_alternative<Values>(m_result); }
    const Values& values() const { return std::get<Values>(m_result); }
    const FormRefusal& refusal() const { return std::get<FormRefusal>(m_result); }

private:
    std::variant<Values, FormRefusal> m_result;
};

} // namespace tt
