/*
 * Reads spooled reply files back in pieces of at most 1022 bytes, each ending at a line feed or at
 * that limit, and manages the spool file's lifetime. The reader fills its own buffer with fread,
 * so zero bytes inside a line are kept. SpoolFile asks createUniqueFile for a file under a
 * dot-prefixed stem in the folder and removes it when destroyed.
 */
#include "filebrowser/spooled_lines.h"

#include "base/file_io.h"

#include <cstdio>

namespace tt {
namespace {

constexpr std::size_t kLinePiece = 1022;

} // namespace

bool forEachSpooledLine(const std::string& path, const LineHandler& handler)
{
    FileHandle file = openFile(path, "rb");
    if (!file)
        return false;
    forEachSpooledLine(file.get(), handler);
    return true;
}

void forEachSpooledLine(std::FILE* file, const LineHandler& handler)
{
    // fgets would stop at a zero byte inside a line: the bytes are cut into pieces here.
    char buffer[65536];
    std::size_t filled = 0;
    std::size_t pos = 0;
    std::string piece;
    for (;;) {
        piece.clear();
        bool ended = false;
        // A 2500-byte line without a feed comes out as pieces of 1022, 1022 and 456 bytes.
        while (piece.size() < kLinePiece) {
            if (pos == filled) {
                filled = std::fread(buffer, 1, sizeof buffer, file);
                pos = 0;
                // At end of file the partial piece is still handed on before reading stops; an
                // empty piece means nothing was left.
                if (filled == 0) {
                    ended = true;
                    break;
                }
            }
            const char c = buffer[pos++];
            piece.push_back(c);
            if (c == '\n')
                break;
        }
        if (piece.empty() || !handler(piece) || ended)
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
    std::string prefix = folder;
    if (prefix.empty() || prefix.back() != '/')
        prefix += '/';
    // For folder "/tmp" and stem "ls" the prefix becomes "/tmp/.ls-".
    prefix += ".";
    prefix += stem;
    prefix += "-";
    // If creation fails m_path stays empty, which created() reports and the destructor skips.
    m_path = createUniqueFile(prefix).value_or(std::string());
}

SpoolFile::~SpoolFile()
{
    if (!m_path.empty())
        removeFile(m_path);
}

} // namespace tt
