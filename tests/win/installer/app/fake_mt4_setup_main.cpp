// Stands in for a MetaTrader 4 setup program in the setup step's tests. With
// TRADER_FAKE_SETUP_FOLDER set it does what a real setup leaves behind: a
// terminal folder, the terminal's registration and its uninstall entry
// (32-bit view; only the latter with TRADER_FAKE_SETUP_UNINSTALL_ONLY set,
// as when a setup updates a copy). Without it, it ends having changed nothing, like a setup
// the user cancelled. It also notes that it ran, so that tests can tell a
// refused start from a cancelled setup.
#include <windows.h>

#include <string>

namespace {

std::wstring Environment(const wchar_t* name) {
    wchar_t value[MAX_PATH + 1];
    const DWORD length = ::GetEnvironmentVariableW(name, value, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH) return {};
    return std::wstring(value, length);
}

void WriteFileText(const std::wstring& path, const std::string& text) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(file);
}

void SetText(HKEY root, const wchar_t* subKey, const wchar_t* name, const std::wstring& value,
             REGSAM view) {
    HKEY key = nullptr;
    if (::RegCreateKeyExW(root, subKey, 0, nullptr, 0, KEY_SET_VALUE | view, nullptr, &key,
                          nullptr) != ERROR_SUCCESS) {
        return;
    }
    ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(key);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    const std::wstring ranMark = Environment(L"TRADER_FAKE_SETUP_RAN_MARK");
    if (!ranMark.empty()) WriteFileText(ranMark, "ran");
    const std::wstring folder = Environment(L"TRADER_FAKE_SETUP_FOLDER");
    if (folder.empty()) return 0;
    ::CreateDirectoryW(folder.c_str(), nullptr);
    WriteFileText(folder + L"\\terminal.chm", "help");
    if (Environment(L"TRADER_FAKE_SETUP_UNINSTALL_ONLY").empty()) {
        SetText(HKEY_CURRENT_USER, L"Software\\MetaQuotes Software\\MetaTrader 4", L"InstallPath",
                folder, KEY_WOW64_32KEY);
    }
    SetText(HKEY_LOCAL_MACHINE,
            L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TrelmFakeMetaTrader4",
            L"UninstallString", folder + L"\\uninstall.exe", KEY_WOW64_32KEY);
    return 0;
}
