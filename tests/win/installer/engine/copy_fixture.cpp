#include "tests/win/installer/engine/copy_fixture.h"

#include <windows.h>
#include <shlobj.h>

#include <stdexcept>

#include "installer/engine/win/install_into_copy.h"
#include "shared/win/file_bytes.h"
#include "shared/md5.h"
#include "shared/win/text.h"
#include "tests/support/system_code_page.h"

namespace engine_test {
namespace {

// Worked out here from the terminal's naming rule rather than taken from
// the engine, so a wrong folder in the engine shows.
std::wstring ExpectedDataFolder(std::wstring copyFolder) {
    wchar_t appData[MAX_PATH] = {};
    ::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData);
    for (wchar_t& c : copyFolder) {
        if (c >= L'a' && c <= L'z') c = wchar_t(c - L'a' + L'A');
    }
    std::string hash = shared::Md5HexOfUtf16(std::u16string_view(
        reinterpret_cast<const char16_t*>(copyFolder.data()), copyFolder.size()));
    return std::wstring(appData) + L"\\MetaQuotes\\Terminal\\" +
           std::wstring(hash.begin(), hash.end()) + L"\\";
}

}  // namespace

std::string Describe(const std::vector<Report>& reports) {
    static const char* const kinds[] = {"missing package file", "no destination", "file in use",
                                        "DLL-import question"};
    std::wstring text;
    for (const Report& report : reports) {
        text += shared::win::Utf8ToWide(kinds[int(report.kind)]) + L" [" + report.subject + L"] [" +
                report.text + L"]\n";
    }
    return shared::win::WideToUtf8(text);
}

void RecordingObserver::MissingPackageFile(const std::wstring& sourcePath) {
    reports.push_back({Report::Kind::MissingPackageFile, sourcePath, {}});
}

void RecordingObserver::NoDestination(const std::wstring& key) {
    reports.push_back({Report::Kind::NoDestination, key, {}});
}

void RecordingObserver::FileInUse(const std::wstring& key, const std::wstring& text) {
    reports.push_back({Report::Kind::FileInUse, key, text});
}

bool RecordingObserver::ConfirmDllImports() {
    reports.push_back({Report::Kind::DllImportQuestion, {}, {}});
    return answer;
}

CopyCase::CopyCase(const std::wstring& copyName)
    : appData_(HKEY_CURRENT_USER,
               L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
               L"AppData") {
    ::CreateDirectoryW((temp_.path() + L"appdata").c_str(), nullptr);
    appData_.SetString(temp_.path() + L"appdata");
    copyPrefix_ = temp_.path() + copyName + L"\\";
    ::CreateDirectoryW((temp_.path() + L"package").c_str(), nullptr);
    ::CreateDirectoryW(copyPrefix_.c_str(), nullptr);
    dataFolder_ = ExpectedDataFolder(copyPrefix_.substr(0, copyPrefix_.size() - 1));
}

CopyCase::~CopyCase() {
    test_support::RemoveTree(dataFolder_);
}

void CopyCase::WriteScript(const std::string& text) const {
    temp_.WriteFile(L"package\\install.ini", text);
}

void CopyCase::WriteScriptUtf16(const std::wstring& text) const {
    std::string bytes = "\xFF\xFE";
    bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    temp_.WriteFile(L"package\\install.ini", bytes);
}

void CopyCase::AddPackageFile(const std::wstring& relative, const std::string& bytes) const {
    temp_.WriteFile(L"package\\" + relative, bytes);
}

void CopyCase::AddCopyFile(const std::wstring& relative, const std::string& bytes) const {
    temp_.WriteFile(copyPrefix_.substr(temp_.path().size()) + relative, bytes);
}

void CopyCase::AddCopyFolder(const std::wstring& relative) const {
    std::wstring full = copyPrefix_ + relative;
    for (std::size_t slash = full.find(L'\\', copyPrefix_.size()); slash != std::wstring::npos;
         slash = full.find(L'\\', slash + 1)) {
        ::CreateDirectoryW(full.substr(0, slash).c_str(), nullptr);
    }
    ::CreateDirectoryW(full.c_str(), nullptr);
}

std::optional<std::string> CopyCase::InCopy(const std::wstring& relative) const {
    return ReadFileAt(copyPrefix_ + relative);
}

std::optional<std::string> CopyCase::InData(const std::wstring& relative) const {
    return ReadFileAt(dataFolder_ + relative);
}

bool CopyCase::DataFolderHas(const std::wstring& relative) const {
    DWORD attributes = ::GetFileAttributesW((dataFolder_ + relative).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CopyCase::Install(bool justInstalled, const char* languageName) const {
    return installer::engine::InstallIntoCopy(Script(languageName), CopyFolder(), justInstalled,
                                              observer_);
}

installer::script::InstallScript CopyCase::Script(const char* languageName) const {
    return installer::script::InstallScript(ScriptPath(), languageName);
}

std::string CopyCase::ScriptPath() const {
    return test_support::SystemCodePageText(temp_.path() + L"package\\install.ini");
}

std::string CopyCase::CopyFolder() const {
    return test_support::SystemCodePageText(copyPrefix_.substr(0, copyPrefix_.size() - 1));
}

std::optional<std::string> ReadFileAt(const std::wstring& path) {
    return shared::win::ReadFileBytes(path);
}

void WriteFileAt(const std::wstring& path, const std::string& bytes) {
    if (!shared::win::ReplaceFileBytes(path, bytes)) {
        throw std::runtime_error("cannot write test file");
    }
}

std::wstring ProfileValue(const std::wstring& file, const wchar_t* section, const wchar_t* key) {
    wchar_t value[1024] = {};
    ::GetPrivateProfileStringW(section, key, L"<missing>", value, 1024, file.c_str());
    return value;
}

}  // namespace engine_test
