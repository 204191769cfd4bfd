/*
 * Builds the history folder path below %LOCALAPPDATA%, asking first for the variable's length and
 * then for its text.
 */
#include "platform/history_folder.h"

#include "base/file_io.h"
#include "base/message_table.h"

#include <windows.h>

#include <string>

namespace tt {

std::string historyFolder()
{
    const DWORD size = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    if (size == 0)
        return {};
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), size);
    // A length at or above the buffer size means the variable grew between the two calls; an empty
    // path is given rather than a cut one.
    if (length == 0 || length >= size)
        return {};
    value.resize(length);
    return pathText(std::filesystem::path(value) / localPath(modelName()) / L"history");
}

} // namespace tt
