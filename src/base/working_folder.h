#pragma once

#include <string>

namespace tt {

// The process's current directory, taken once when the main window starts.
std::string currentWorkingFolder();

// Windows reads "\" and "/" alike in a PC path and writes "\".
#ifdef _WIN32
inline constexpr char kLocalSeparator = '\\';
#else
inline constexpr char kLocalSeparator = '/';
#endif

// "folder/name": the one place where paths are joined. On Windows a folder written with
// "\" (a PC folder) is joined with "\", so that the paths a user sees keep one form.
std::string joinPath(const std::string& folder, const std::string& name);

// The path without trailing "/"; the root "/" stays.
std::string withoutTrailingSlash(std::string path);

// A hidden folder of its own inside the working folder for files that only pass through
// (the receiver's files on their way in or out, the editors' hand-off), removed with
// everything in it when the object goes, so the working folder is left as it was found on
// every path and a file of the user's with the same name is never touched.
class PassThroughFolder
{
public:
    explicit PassThroughFolder(const std::string& workingFolder);
    ~PassThroughFolder();
    PassThroughFolder(const PassThroughFolder&) = delete;
    PassThroughFolder& operator=(const PassThroughFolder&) = delete;

    // False when the folder could not be made.
    bool made() const { return !m_path.empty(); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace tt
