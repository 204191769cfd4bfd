// Replies as a receiver might send them, cut into receives of any size, through the
// connection's own receive path. The readers never take more than they may, find a token
// wherever the receives split it, and keep to the text stream's size limit.
#include "base/conversions.h"
#include "base/file_io.h"
#include "base/message_table.h"
#include "link/byte_transport.h"
#include "link/protocol_tokens.h"
#include "link/receiver_connection.h"

#include "fuzz_check.h"
#include "scratch_file.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tt;

// Serves the reply bytes in receives of the sizes given, cycling through them; a size of
// 0 is a failed receive. When the bytes run out, the peer closes or the receive fails.
class ServedReply final : public ByteTransport
{
public:
    ServedReply(std::string bytes, std::vector<std::size_t> sizes, bool failAtEnd)
        : m_bytes(std::move(bytes)), m_sizes(std::move(sizes)), m_failAtEnd(failAtEnd)
    {
    }

    long long send(const void*, std::size_t size) override { return static_cast<long long>(size); }

    long long receive(void* data, std::size_t size) override
    {
        FUZZ_CHECK(size > 0);
        if (m_stopped)
            return m_ending;
        const std::size_t wanted = m_sizes[m_next++ % m_sizes.size()];
        if (wanted == 0 || m_taken == m_bytes.size()) {
            m_stopped = true;
            m_ending = wanted == 0 || m_failAtEnd ? -1 : 0;
            return m_ending;
        }
        const std::size_t n = std::min({wanted, size, m_bytes.size() - m_taken});
        std::copy_n(m_bytes.data() + m_taken, n, static_cast<char*>(data));
        m_taken += n;
        m_chunks.push_back(n);
        return static_cast<long long>(n);
    }

    std::string_view taken() const { return std::string_view(m_bytes).substr(0, m_taken); }
    const std::vector<std::size_t>& chunks() const { return m_chunks; }
    bool stopped() const { return m_stopped; }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
    std::vector<std::size_t> m_sizes;
    bool m_failAtEnd;
    std::size_t m_next = 0;
    std::size_t m_taken = 0;
    bool m_stopped = false;
    long long m_ending = 0;
    std::vector<std::size_t> m_chunks;
};

using tt::fuzz::scratchPath;

std::string pickToken(FuzzedDataProvider& in)
{
    static const char* const kTokens[] = {token::kBackupDataOk, token::kChnEnd, token::kDiskInfoEnd,
                                          token::kDiskFileInfoError, "OK"};
    if (in.ConsumeBool())
        return kTokens[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kTokens) - 1)];
    std::string token = in.ConsumeRandomLengthString(24);
    return token.empty() ? "x" : token;
}

// True when the token opens the served bytes and a receive ended exactly where it ends.
bool tokenArrivesWhole(const ServedReply& reply, std::string_view token)
{
    if (reply.bytes().compare(0, token.size(), token) != 0)
        return false;
    std::size_t at = 0;
    for (const auto n : reply.chunks()) {
        at += n;
        if (at == token.size())
            return true;
        if (at > token.size())
            return false;
    }
    return false;
}

void tokenReply(FuzzedDataProvider& in, ServedReply& reply, ReceiverConnection& connection)
{
    const std::string token = pickToken(in);
    const auto result = connection.receiveToken(token);
    FUZZ_CHECK(result.result <= 0 || static_cast<std::size_t>(result.result) == result.text.size());
    FUZZ_CHECK(reply.taken().substr(0, result.text.size()) == result.text);
    if (result.text == token)
        FUZZ_CHECK(reply.bytes().compare(0, token.size(), token) == 0);
    if (tokenArrivesWhole(reply, token))
        FUZZ_CHECK(result.text == token);
}

void numberReply(ServedReply& reply, ReceiverConnection& connection)
{
    const auto number = connection.receiveNumber();
    if (number)
        FUZZ_CHECK(*number == leadingDecimal(reply.taken()));
    else
        FUZZ_CHECK(reply.taken().empty());
}

void rawReply(FuzzedDataProvider& in, ServedReply& reply, ReceiverConnection& connection)
{
    const auto size = in.ConsumeIntegralInRange<std::int64_t>(0, 20000);
    const auto error = connection.receiveRawToFile(scratchPath(), size);
    const auto taken = reply.taken();
    // Only the read that can reach the end may ask for more than is left.
    FUZZ_CHECK(static_cast<std::int64_t>(taken.size()) <= size + std::int64_t{1022});
    FUZZ_CHECK(readWholeFile(scratchPath()).value_or("") == taken);
    FUZZ_CHECK(!error == (static_cast<std::int64_t>(taken.size()) == size));
    if (error)
        FUZZ_CHECK(*error == Msg::DataError);
}

void textStreamReply(FuzzedDataProvider& in, ServedReply& reply, ReceiverConnection& connection,
                     std::int64_t limit)
{
    const std::string endToken = pickToken(in);
    const std::string errorToken = in.ConsumeBool() ? pickToken(in) : std::string();
    const auto error =
        connection.receiveTextStream(scratchPath(), endToken, errorToken, Msg::UsbMemoryInfoError);
    const auto taken = reply.taken();
    const auto& chunks = reply.chunks();
    if (!error) {
        // The stream ends with the chunk that completes the end token, not before. The
        // receives that open the stream as the start of the error token form one chunk.
        FUZZ_CHECK(!chunks.empty());
        FUZZ_CHECK(readWholeFile(scratchPath()).value_or("") == taken);
        std::size_t first = 0;
        std::size_t receives = 0;
        do {
            first += chunks[receives++];
        } while (receives < chunks.size() && first < 1023 && first < errorToken.size() &&
                 std::string_view(errorToken).substr(0, first) == taken.substr(0, first));
        const std::size_t last = receives == chunks.size() ? first : chunks.back();
        const std::size_t before = taken.size() - last;
        FUZZ_CHECK(taken.find(endToken) != std::string_view::npos);
        FUZZ_CHECK(taken.substr(0, before).find(endToken) == std::string_view::npos);
        FUZZ_CHECK(static_cast<std::int64_t>(before) <= limit);
        return;
    }
    FUZZ_CHECK(taken.find(endToken) == std::string_view::npos || *error == Msg::UsbMemoryInfoError);
    if (*error == Msg::DataError)
        FUZZ_CHECK(static_cast<std::int64_t>(taken.size()) > limit);
    else if (*error == Msg::UsbMemoryInfoError)
        // Any receive that is exactly the error token ends the stream; at the start the token
        // may also come split.
        FUZZ_CHECK(
            !errorToken.empty() && !chunks.empty() &&
            (taken == errorToken || taken.substr(taken.size() - chunks.back()) == errorToken));
    else
        FUZZ_CHECK((*error == Msg::ServerDisconnected || *error == Msg::RecvError) &&
                   reply.stopped());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int operation = in.ConsumeIntegralInRange(0, 3);
    std::vector<std::size_t> sizes(in.ConsumeIntegralInRange<std::size_t>(1, 8));
    for (auto& n : sizes)
        n = in.ConsumeIntegralInRange<std::size_t>(0, 2100);
    const bool failAtEnd = in.ConsumeBool();
    LinkOptions options;
    options.rawReadBuffer = in.ConsumeIntegralInRange<std::size_t>(1, 8192);
    options.textStreamLimit = in.ConsumeIntegralInRange<std::int64_t>(0, 12000);
    const std::size_t parameters = 48;
    const std::size_t replySize =
        in.remaining_bytes() > parameters ? in.remaining_bytes() - parameters : 0;
    ServedReply reply(in.ConsumeBytesAsString(replySize), sizes, failAtEnd);

    ReceiverConnection connection(options);
    connection.useTransport(&reply);
    switch (operation) {
    case 0:
        tokenReply(in, reply, connection);
        break;
    case 1:
        numberReply(reply, connection);
        break;
    case 2:
        rawReply(in, reply, connection);
        break;
    default:
        textStreamReply(in, reply, connection, options.textStreamLimit);
    }
    return 0;
}
