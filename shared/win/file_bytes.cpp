#include "shared/win/file_bytes.h"

#include "shared/win/unique_handle.h"

namespace shared::win {

std::optional<std::string> ReadFileBytes(const std::wstring& path, DWORD share,
                                         std::uint64_t maxSize) {
    UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size) || std::uint64_t(size.QuadPart) > maxSize ||
        size.QuadPart > MAXDWORD) {
        return std::nullopt;
    }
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

bool ReplaceFileBytes(const std::wstring& path, std::string_view bytes, DWORD share) {
    UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, share, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return bytes.empty() ||
           (::WriteFile(file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
            written == bytes.size());
}

void CreateParentFolders(const std::wstring& path) {
    // Past "C:\" or the server part of "\\server\share\": those exist or
    // cannot be made.
    std::size_t start =
        path.rfind(L"\\\\", 0) == 0 ? path.find(L'\\', path.find(L'\\', 2) + 1) : path.find(L'\\');
    if (start == std::wstring::npos) return;
    for (std::size_t slash = path.find(L'\\', start + 1); slash != std::wstring::npos;
         slash = path.find(L'\\', slash + 1)) {
        ::CreateDirectoryW(path.substr(0, slash).c_str(), nullptr);
    }
}

}  // namespace shared::win
