#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace tt {

// Lines as the receiver's spooled text files are read back: at most 1022 characters at a
// time, the line feed kept when it fits; a longer line goes on as the next piece. The
// callback returns false to stop.
using LineHandler = std::function<bool(std::string_view line)>;

// False when the file cannot be opened.
bool forEachSpooledLine(const std::string& path, const LineHandler& handler);
// The lines from the file's read position to its end.
void forEachSpooledLine(std::FILE* file, const LineHandler& handler);

// The line without any of its line feed characters.
std::string withoutLineFeeds(std::string_view line);

// A temporary file for one spooled reply, in the given folder under a name of its own
// (so no file of the user's is ever replaced), removed when this goes.
class SpoolFile
{
public:
    // Creates the file; path() is empty when it could not be created.
    SpoolFile(const std::string& folder, const char* stem);
    ~SpoolFile();
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;

    bool created() const { return !m_path.empty(); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace tt
