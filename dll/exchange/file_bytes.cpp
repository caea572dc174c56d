#include "dll/exchange/file_bytes.h"

#include <windows.h>

#include "shared/data_folder.h"
#include "shared/win/system_facts.h"
#include "shared/win/unique_handle.h"

namespace halden::exchange {

std::optional<std::wstring> TerminalFolder() {
    std::wstring module = shared::win::ModulePath();
    auto folder = shared::TerminalFolderOf(
        std::u16string_view(reinterpret_cast<const char16_t*>(module.data()), module.size()));
    if (!folder) return std::nullopt;
    return std::wstring(folder->begin(), folder->end());
}

std::optional<std::wstring> ConfigFilePath(std::wstring_view fileName) {
    auto folder = TerminalFolder();
    if (!folder) return std::nullopt;
    return *folder + L"\\config\\" + std::wstring(fileName);
}

std::optional<std::string> ReadFileBytes(const std::wstring& path) {
    shared::win::UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart > MAXDWORD) return std::nullopt;
    std::string bytes(std::size_t(size.QuadPart), '\0');
    DWORD total = 0;
    while (total < bytes.size()) {
        DWORD read = 0;
        if (!::ReadFile(file.get(), bytes.data() + total, DWORD(bytes.size() - total), &read,
                        nullptr)) {
            return std::nullopt;
        }
        if (read == 0) break;  // the file shrank while being read
        total += read;
    }
    bytes.resize(total);
    return bytes;
}

bool ReplaceFileBytes(const std::wstring& path, std::string_view bytes) {
    shared::win::UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                                 CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return bytes.empty() ||
           (::WriteFile(file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
            written == bytes.size());
}

}  // namespace halden::exchange
