/*
 * Decodes and encodes GB 2312 and Big5 through iconv. converter keeps one handle per thread for
 * each set and direction, opens it on first use and resets its state before each use.
 * decodeWideCharset converts a whole string, replacing the bytes iconv rejects, and
 * encodeWideCharacter converts a single character.
 */
#include "base/name_charset_wide.h"
#include "base/utf8.h"

#include <cerrno>
#include <iconv.h>
#include <memory>

namespace tt {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct IconvCloser
{
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

// One converter per thread and direction, opened on first use; null when the system has none.
iconv_t converter(NameCharset charset, bool toUtf8)
{
    // Indexed as [set][direction]: set 1 is Big5 and 0 any other set, and direction 1 decodes to
    // UTF-8. thread_local keeps threads from sharing a handle, and the unique_ptr closes each one
    // when its thread ends.
    thread_local IconvHandle handles[2][2];
    const int set = charset == NameCharset::Big5 ? 1 : 0;
    auto& handle = handles[set][toUtf8 ? 1 : 0];
    if (!handle) {
        const char* name = set == 1 ? "BIG5" : "GB2312";
        iconv_t cd = toUtf8 ? iconv_open("UTF-8", name) : iconv_open(name, "UTF-8");
        // A failed open is not cached, so the next call tries again.
        if (cd == reinterpret_cast<iconv_t>(-1))
            return nullptr;
        handle.reset(cd);
    }
    // Returns the reused converter to its initial state, so nothing left by an earlier conversion
    // carries over.
    iconv(static_cast<iconv_t>(handle.get()), nullptr, nullptr, nullptr, nullptr);
    return static_cast<iconv_t>(handle.get());
}

} // namespace

void decodeWideCharset(std::string_view bytes, NameCharset charset, std::string& out)
{
    iconv_t cd = converter(charset, true);
    if (cd == nullptr) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            appendUtf8(out, kReplacement);
        return;
    }
    // iconv takes a non-const input pointer, so the bytes are copied first.
    std::string in(bytes);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char buffer[8];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        // The small buffer is emptied into out after each call. E2BIG only means the buffer filled
        // up, and the loop then carries on where iconv stopped.
        const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        // Any other error, such as an invalid or incomplete sequence, costs one U+FFFD and skips
        // one byte. The converter is then reset so the next byte starts clean.
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            appendUtf8(out, kReplacement);
            ++inPtr;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
}

std::optional<std::string> encodeWideCharacter(char32_t c, NameCharset charset)
{
    iconv_t cd = converter(charset, false);
    if (cd == nullptr)
        return std::nullopt;
    std::string in;
    appendUtf8(in, c);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char buffer[8];
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    // Any failure, including a character the set lacks, gives nullopt.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    return std::string(buffer, static_cast<std::size_t>(outPtr - buffer));
}

} // namespace tt
