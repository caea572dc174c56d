#include "tests/support/temp_folder.h"

#include <windows.h>

#include <atomic>
#include <stdexcept>

#include "shared/win/file_bytes.h"
#include "shared/win/unique_handle.h"

namespace test_support {

TempFolder::TempFolder() {
    static std::atomic<unsigned> counter{0};
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    path_ = std::wstring(temp) + L"trader-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
            std::to_wstring(++counter) + L"\\";
    RemoveTree(path_);
    if (!::CreateDirectoryW(path_.c_str(), nullptr)) throw std::runtime_error("no temp folder");
}

TempFolder::~TempFolder() {
    RemoveTree(path_);
}

void TempFolder::WriteFile(const std::wstring& relative, const std::string& bytes) const {
    std::wstring full = path_ + relative;
    shared::win::CreateParentFolders(full);
    if (!shared::win::ReplaceFileBytes(full, bytes))
        throw std::runtime_error("cannot write test file");
}

std::string TempFolder::ReadFile(const std::wstring& relative) const {
    auto bytes = shared::win::ReadFileBytes(path_ + relative, FILE_SHARE_READ);
    if (!bytes) throw std::runtime_error("cannot read test file");
    return *bytes;
}

bool TempFolder::Exists(const std::wstring& relative) const {
    return ::GetFileAttributesW((path_ + relative).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void RemoveTree(const std::wstring& folder) {
    std::wstring base = folder;
    if (!base.empty() && base.back() == L'\\') base.pop_back();
    WIN32_FIND_DATAW entry;
    shared::win::UniqueFindHandle find(::FindFirstFileW((base + L"\\*").c_str(), &entry));
    if (find) {
        do {
            std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..") continue;
            std::wstring full = base + L"\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(full);
            } else {
                ::SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileW(full.c_str());
            }
        } while (::FindNextFileW(find.get(), &entry));
    }
    ::RemoveDirectoryW(base.c_str());
}

}  // namespace test_support
