// Any file as the settings file: reading gives defaults or valid values, never a value out
// of range; a value written reads back, and the other lines keep theirs.
#include "base/name_charset.h"
#include "base/settings_store.h"
#include "platform/file_settings_store.h"

#include "fuzz_check.h"
#include "scratch_file.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

using tt::fuzz::scratchPath;

// The first part of the input, up to 64 bytes, is the value to write later; all the rest becomes
// the settings file, so one input drives both the read checks and the write-back checks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string written = in.ConsumeRandomLengthString(64);
    const std::string file = in.ConsumeRemainingBytesAsString();
    {
        // The stream closes at the end of this scope, so the store below opens a file that already
        // holds every byte.
        std::ofstream out(scratchPath(), std::ios::binary | std::ios::trunc);
        out << file;
    }
    tt::FileSettingsStore store(scratchPath());

    // Whatever the file holds, each read must give a value inside its range or among the offered
    // choices.
    const int rows = tt::readGridRowCount(store);
    FUZZ_CHECK(rows >= tt::kMinGridRowCount && rows <= tt::kMaxGridRowCount);
    const auto charset = tt::readNameCharset(store);
    const auto choices = tt::defaultNameCharsets();
    FUZZ_CHECK(std::find(choices.begin(), choices.end(), charset) != choices.end());
    const std::string address = tt::readLastConnectIp(store);
    FUZZ_CHECK(address.size() <= 1023 && address.find('\n') == std::string::npos);

    store.write(tt::kLastConnectIp, written);
    // A value holding a carriage return or line feed is only checked not to crash, since a read
    // address never holds a line feed.
    if (written.find_first_of("\r\n") != std::string::npos)
        return 0;
    FUZZ_CHECK(tt::readLastConnectIp(store) == written.substr(0, 1023));
    // Writing the address must leave the other settings reading as they did before.
    FUZZ_CHECK(tt::readGridRowCount(store) == rows);
    FUZZ_CHECK(tt::readNameCharset(store) == charset);
    return 0;
}
