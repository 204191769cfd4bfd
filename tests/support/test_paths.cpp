/*
 * Implements the test path helpers. TempDir asks createUniqueFolder for a new folder named from
 * the prefix "tt-test-" in the system temporary folder, and throws when none is made. readFile
 * returns a file's bytes, and three functions return paths set when the tests are built.
 */
#include "support/test_paths.h"

#include "base/file_io.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace tt::test {

TempDir::TempDir()
{
    const auto made =
        createUniqueFolder(pathText(std::filesystem::temp_directory_path() / "tt-test-"));
    if (!made)
        throw std::runtime_error("no temporary folder");
    m_path = localPath(*made);
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ec);
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

#ifdef TT_STB_SIM_PATH
std::string stbSimPath()
{
    return TT_STB_SIM_PATH;
}

std::string stbctlPath()
{
    return TT_STBCTL_PATH;
}
#endif

std::string sourceDir()
{
    return TT_SOURCE_DIR;
}

} // namespace tt::test
