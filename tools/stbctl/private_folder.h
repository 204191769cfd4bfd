#pragma once

#include "base/file_io.h"
#include "base/prompter.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace tt::stbctl {

// A private working folder for the receiver files, removed with everything in it.
class PrivateFolder
{
public:
    PrivateFolder()
    {
        std::error_code ec;
        const auto temporary = std::filesystem::temp_directory_path(ec);
        if (!ec)
            m_path = createUniqueFolder(pathText(temporary / "stbctl-")).value_or(std::string());
    }
    ~PrivateFolder()
    {
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(localPath(m_path), ec);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // True when the folder was made; "File write error!" shown when it was not.
    bool ready(Prompter& prompter) const
    {
        if (m_path.empty())
            prompter.message(Msg::FileWriteError);
        return !m_path.empty();
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace tt::stbctl
