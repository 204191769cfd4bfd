#include "filebrowser/spooled_lines.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace tt {
namespace {

constexpr std::size_t kLinePiece = 1022;

} // namespace

bool forEachSpooledLine(const std::string& path, const LineHandler& handler)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    forEachSpooledLine(file, handler);
    std::fclose(file);
    return true;
}

void forEachSpooledLine(std::FILE* file, const LineHandler& handler)
{
    std::string piece;
    for (;;) {
        // fgets would stop at a zero byte inside a line; read byte by byte into pieces.
        piece.clear();
        int c = 0;
        while (piece.size() < kLinePiece && (c = getc_unlocked(file)) != EOF) {
            piece.push_back(static_cast<char>(c));
            if (c == '\n')
                break;
        }
        if (piece.empty() || !handler(piece))
            return;
    }
}

std::string withoutLineFeeds(std::string_view line)
{
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        if (c != '\n')
            out.push_back(c);
    }
    return out;
}

SpoolFile::SpoolFile(const std::string& folder, const char* stem)
{
    std::string pattern = folder;
    if (pattern.empty() || pattern.back() != '/')
        pattern += '/';
    pattern += ".";
    pattern += stem;
    pattern += "-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return;
    ::close(fd);
    m_path = pattern;
}

SpoolFile::~SpoolFile()
{
    if (!m_path.empty())
        std::remove(m_path.c_str());
}

} // namespace tt
