#include "shared/win/file_bytes.h"
#include "tools/terminal/folder_setup.h"

#include <windows.h>

#include <stdexcept>

#include "shared/win/system_facts.h"
#include "shared/win/text.h"
#include "tools/terminal/folder_files.h"

namespace standin {
namespace {

void WriteWholeFile(const std::wstring& path, const std::string& bytes) {
    if (!shared::win::ReplaceFileBytes(path, bytes, FILE_SHARE_READ)) {
        throw std::runtime_error("cannot write a terminal file");
    }
}

}  // namespace

std::wstring ResolveFolder(const std::string& folderOption) {
    std::wstring folder;
    if (folderOption.empty()) {
        std::wstring module = shared::win::ModulePath();
        folder = module.substr(0, module.rfind(L'\\') + 1);
    } else {
        std::wstring given = shared::win::Utf8ToWide(folderOption);
        wchar_t full[MAX_PATH];
        DWORD length = ::GetFullPathNameW(given.c_str(), MAX_PATH, full, nullptr);
        if (length == 0 || length >= MAX_PATH) throw std::runtime_error("bad terminal folder");
        folder.assign(full, length);
    }
    if (folder.empty() || folder.back() != L'\\') folder += L'\\';
    return folder;
}

void WriteFolderFiles(const std::wstring& folder, const TerminalOptions& options) {
    ::CreateDirectoryW(folder.c_str(), nullptr);
    FolderFacts facts{options.account, options.server, options.symbols, options.charts,
                      options.templates};
    for (const std::string& relative : FolderSkeleton(facts)) {
        ::CreateDirectoryW((folder + shared::win::Utf8ToWide(relative)).c_str(), nullptr);
    }
    for (const FolderFile& file : FolderFiles(facts)) {
        std::wstring path = folder + shared::win::Utf8ToWide(file.path);
        if (!file.replace && ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
            continue;
        }
        WriteWholeFile(path, file.bytes);
    }
    std::wstring ini = folder + L"config\\terminal.ini";
    std::wstring server = shared::win::Utf8ToWide(options.server);
    if (!::WritePrivateProfileStringW(L"Settings", L"LastScanServer", server.c_str(),
                                      ini.c_str())) {
        throw std::runtime_error("cannot write config\\terminal.ini");
    }
}

}  // namespace standin
