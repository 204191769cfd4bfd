#pragma once

// A harness's checks: a failed one prints where it stands and crashes, so libFuzzer keeps
// the input.
#include <cstdio>
#include <cstdlib>

namespace tt::fuzz {

[[noreturn]] inline void failAt(const char* file, int line)
{
    std::fprintf(stderr, "check failed at %s:%d\n", file, line);
    std::abort();
}

} // namespace tt::fuzz

#define FUZZ_CHECK(condition) ((condition) ? (void)0 : ::tt::fuzz::failAt(__FILE__, __LINE__))
