#pragma once

#include "base/file_io.h"

#include <filesystem>
#include <string>

namespace tt::test {

// A fresh empty folder under the system's temporary folder, removed when it goes.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // As UTF-8, the form every path of the program has.
    std::string str() const { return pathText(m_path); }
    std::string file(const std::string& name) const { return pathText(m_path / localPath(name)); }

private:
    std::filesystem::path m_path;
};

// The whole file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

std::string stbSimPath();
std::string stbctlPath();
std::string sourceDir();

} // namespace tt::test
