// Any file as the settings file: reading gives defaults or valid values, never a value out
// of range; a value written reads back, and the other lines keep theirs.
#include "base/name_charset.h"
#include "base/settings_store.h"
#include "platform/file_settings_store.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

const std::string& scratchPath()
{
    static const std::string path = [] {
        std::string pattern = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        pattern += "/fuzz-settings-XXXXXX";
        const int fd = mkstemp(pattern.data());
        check(fd >= 0);
        close(fd);
        return pattern;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string written = in.ConsumeRandomLengthString(64);
    const std::string file = in.ConsumeRemainingBytesAsString();
    {
        std::ofstream out(scratchPath(), std::ios::binary | std::ios::trunc);
        out << file;
    }
    tt::FileSettingsStore store(scratchPath());

    const int rows = tt::readGridRowCount(store);
    check(rows >= tt::kMinGridRowCount && rows <= tt::kMaxGridRowCount);
    const auto charset = tt::readNameCharset(store);
    const auto choices = tt::defaultNameCharsets();
    check(std::find(choices.begin(), choices.end(), charset) != choices.end());
    const std::string address = tt::readLastConnectIp(store);
    check(address.size() <= 1023 && address.find('\n') == std::string::npos);

    store.write(tt::kLastConnectIp, written);
    if (written.find_first_of("\r\n") != std::string::npos)
        return 0;
    check(tt::readLastConnectIp(store) == written.substr(0, 1023));
    check(tt::readGridRowCount(store) == rows);
    check(tt::readNameCharset(store) == charset);
    return 0;
}
