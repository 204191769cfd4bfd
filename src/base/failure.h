#pragma once

#include "base/message_table.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace tt {

// An error as a value: the message-table entry and the text to show for it, which is the
// entry's text with its detail (a limit, a path) where one is shown. Below the command
// layer functions return these and show nothing.
struct Failure
{
    Failure(Msg m) : message(m), text(messageText(m)) {}
    Failure(Msg m, std::string shown) : message(m), text(std::move(shown)) {}

    // The entry's text, a blank line and the detail ("Limit : 255", a path).
    static Failure withDetail(Msg m, const std::string& detail)
    {
        return Failure(m, messageText(m) + "\n\n" + detail);
    }

    bool operator==(const Failure&) const = default;
    bool operator==(Msg m) const { return message == m; }

    Msg message;
    std::string text;
};

// The outcome of an operation with nothing else to give back: nullopt when it succeeded.
using MaybeFailure = std::optional<Failure>;

// A value, or the failure that prevented it.
template <class T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Failure failure) : m_state(std::move(failure)) {}
    Result(Msg m) : m_state(Failure(m)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& operator*() { return std::get<0>(m_state); }
    const T& operator*() const { return std::get<0>(m_state); }
    T* operator->() { return &std::get<0>(m_state); }
    const T* operator->() const { return &std::get<0>(m_state); }
    const Failure& failure() const { return std::get<1>(m_state); }

private:
    std::variant<T, Failure> m_state;
};

} // namespace tt
