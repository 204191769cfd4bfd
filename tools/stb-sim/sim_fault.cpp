/*
 * Builds Fault values, either through named constructors that each set the kind, the match and at
 * most one extra field, or from command-line text through parseFault. parseFault splits the text
 * at the first '=' into match and value, takes a trailing @N as the occurrence, and then checks
 * the value against what the kind needs. unescape turns the value's backslash escapes into bytes
 * for Reply and Extra. Every error message quotes the whole text.
 */
#include "sim_fault.h"

#include <charconv>

namespace tt::sim {

namespace {

// Every fault names its kind and the command it applies to; most carry one number.
Fault makeFault(FaultKind kind, std::string match, long long offset = 0)
{
    Fault f;
    f.kind = kind;
    f.match = std::move(match);
    f.offset = offset;
    return f;
}

} // namespace

Fault Fault::replaceReply(std::string match, std::string text, int reply)
{
    Fault f = makeFault(FaultKind::Reply, std::move(match));
    f.text = std::move(text);
    f.reply = reply;
    return f;
}

Fault Fault::closeAfter(std::string match)
{
    return makeFault(FaultKind::Close, std::move(match));
}

Fault Fault::silentAfter(std::string match)
{
    return makeFault(FaultKind::Silent, std::move(match));
}

Fault Fault::resetAfter(std::string match)
{
    return makeFault(FaultKind::Reset, std::move(match));
}

Fault Fault::extraBytes(std::string match, std::string bytes)
{
    Fault f = makeFault(FaultKind::Extra, std::move(match));
    f.text = std::move(bytes);
    return f;
}

Fault Fault::splitReply(std::string match, long long offset)
{
    return makeFault(FaultKind::Split, std::move(match), offset);
}

Fault Fault::cutReply(std::string match, long long keep)
{
    return makeFault(FaultKind::Cut, std::move(match), keep);
}

Fault Fault::slow(std::string match, long long kibPerSecond)
{
    return makeFault(FaultKind::Slow, std::move(match), kibPerSecond);
}

Fault Fault::stallReply(std::string match, long long keep, int reply)
{
    Fault f = makeFault(FaultKind::Stall, std::move(match), keep);
    f.reply = reply;
    return f;
}

Fault Fault::flipStored(std::string match, long long offset)
{
    return makeFault(FaultKind::Flip, std::move(match), offset);
}

Fault Fault::goneAfter(std::string match)
{
    return makeFault(FaultKind::Gone, std::move(match));
}

namespace {

// The value of one hex digit in either case, or -1.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool parseNumber(std::string_view text, long long& value)
{
    // from_chars must consume the whole text; e.g. "12" parses but "12k" or " 12" do not.
    if (text.empty())
        return false;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

} // namespace

bool unescape(std::string_view text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A lone backslash at the end is malformed.
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case '\\':
            out += '\\';
            break;
        case 'x': {
            // \x needs two hex digits after it; e.g. "\x0a" gives the byte 10, and i then skips
            // both digits.
            if (i + 2 >= text.size())
                return false;
            const int hi = hexDigit(text[i + 1]);
            const int lo = hexDigit(text[i + 2]);
            if (hi < 0 || lo < 0)
                return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
        }
        default:
            // Any other escape letter fails rather than passing through.
            return false;
        }
    }
    return true;
}

bool parseFault(FaultKind kind, std::string_view text, Fault& fault, std::string& error)
{
    // Clears every field, so nothing from an earlier parse survives.
    fault = Fault();
    fault.kind = kind;
    std::string_view match = text;
    std::string_view value;
    bool hasValue = false;
    // Splits at the first '=', so the value may itself contain '='.
    if (const auto eq = text.find('='); eq != std::string_view::npos) {
        match = text.substr(0, eq);
        value = text.substr(eq + 1);
        hasValue = true;
    }
    // "@N" at the end picks one occurrence; an "@" followed by anything else is matched.
    const auto at = match.rfind('@');
    const auto digits = at == std::string_view::npos ? std::string_view() : match.substr(at + 1);
    // Only all-digit text after the last '@' is an occurrence: "CMD@2" picks the second command,
    // while "a@b" or a trailing bare '@' stay in the match.
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
        long long n = 0;
        // An occurrence must lie from 1 to 1000000.
        if (!parseNumber(digits, n) || n < 1 || n > 1000000) {
            error = "bad occurrence in fault: " + std::string(text);
            return false;
        }
        fault.occurrence = static_cast<int>(n);
        match = match.substr(0, at);
    }
    if (match.empty()) {
        error = "fault without a command: " + std::string(text);
        return false;
    }
    fault.match = std::string(match);
    switch (kind) {
    case FaultKind::Reply:
    case FaultKind::Extra:
        if (!hasValue || !unescape(value, fault.text)) {
            error = "fault needs MATCH=TEXT: " + std::string(text);
            return false;
        }
        return true;
    case FaultKind::Split:
    case FaultKind::Flip:
        // Split and Flip take an optional value; without one, offset stays 0, the middle.
        if (hasValue && !parseNumber(value, fault.offset)) {
            error = "bad offset: " + std::string(text);
            return false;
        }
        return true;
    case FaultKind::Cut:
    case FaultKind::Stall:
        // Cut and Stall need a byte count of 0 or more.
        if (!hasValue || !parseNumber(value, fault.offset) || fault.offset < 0) {
            error = "fault needs MATCH=BYTES: " + std::string(text);
            return false;
        }
        return true;
    case FaultKind::Slow:
        // At least 1 KiB/s: a rate of 0 would never send.
        if (!hasValue || !parseNumber(value, fault.offset) || fault.offset < 1 ||
            fault.offset > 100000000) {
            error = "fault needs MATCH=KBPS (1 or more): " + std::string(text);
            return false;
        }
        return true;
    case FaultKind::Close:
    case FaultKind::Silent:
    case FaultKind::Reset:
    case FaultKind::Gone:
        // These kinds take no value, so any '=' part is refused.
        if (hasValue) {
            error = "fault takes no value: " + std::string(text);
            return false;
        }
        return true;
    }
    // Reached only for a kind outside the enum.
    return false;
}

} // namespace tt::sim
