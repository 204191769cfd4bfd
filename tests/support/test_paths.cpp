#include "support/test_paths.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace tt::test {

TempDir::TempDir()
{
    auto pattern = (std::filesystem::temp_directory_path() / "tt-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string stbSimPath()
{
    return TT_STB_SIM_PATH;
}

std::string stbctlPath()
{
    return TT_STBCTL_PATH;
}

std::string sourceDir()
{
    return TT_SOURCE_DIR;
}

} // namespace tt::test
