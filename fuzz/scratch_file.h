#pragma once

// A file for a harness to write what it reads back, one for the whole run, in memory
// where the system has it, removed when the process ends.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace tt::fuzz {

inline const std::string& scratchPath()
{
    struct ScratchFile
    {
        std::string path;
        ScratchFile()
        {
            path = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
            path += "/tt-fuzz-XXXXXX";
            const int fd = mkstemp(path.data());
            if (fd < 0)
                std::abort();
            close(fd);
        }
        ~ScratchFile() { std::remove(path.c_str()); }
    };
    static const ScratchFile file;
    return file.path;
}

} // namespace tt::fuzz
