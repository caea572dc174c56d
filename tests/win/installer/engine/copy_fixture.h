// One installation case: a package folder (script and files) and a terminal
// copy folder, fresh for each case below the test's temporary folder. The
// user's application-data folder points into the same temporary folder for
// the case's length, so data folders start from nothing and go with it. Every
// message box shown meanwhile is recorded and dismissed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/registry_override.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui_driver.h"

namespace engine_test {

class CopyCase {
  public:
    explicit CopyCase(const std::wstring& copyName = L"copy");
    ~CopyCase();
    CopyCase(const CopyCase&) = delete;
    CopyCase& operator=(const CopyCase&) = delete;

    // install.ini as narrow text, or as UTF-16 with a byte-order mark.
    void WriteScript(const std::string& text) const;
    void WriteScriptUtf16(const std::wstring& text) const;
    void AddPackageFile(const std::wstring& relative, const std::string& bytes) const;

    // Files and folders of the copy itself (folders end with "\").
    void AddCopyFile(const std::wstring& relative, const std::string& bytes = "x") const;
    void AddCopyFolder(const std::wstring& relative) const;
    std::optional<std::string> InCopy(const std::wstring& relative) const;
    std::optional<std::string> InData(const std::wstring& relative) const;
    bool DataFolderHas(const std::wstring& relative) const;

    bool Install(bool justInstalled = false, const char* languageName = "") const;

    std::string ScriptPath() const;
    std::string CopyFolder() const;  // without a trailing backslash
    const std::wstring& CopyPrefix() const { return copyPrefix_; }
    const std::wstring& DataFolder() const { return dataFolder_; }
    std::wstring AppDataFolder() const { return temp_.path() + L"appdata\\"; }

    // The message boxes shown so far, in order.
    std::vector<test_support::DialogRecord> Messages() const { return ui_.Dialogs(); }
    test_support::UiDriver& Ui() { return ui_; }

  private:
    test_support::TempFolder temp_;
    test_support::RegistryValueOverride appData_;
    std::wstring copyPrefix_;
    std::wstring dataFolder_;
    test_support::UiDriver ui_;
};

// The whole file, or nothing when it does not exist.
std::optional<std::string> ReadFileAt(const std::wstring& path);
void WriteFileAt(const std::wstring& path, const std::string& bytes);

// What the profile reader finds (the empty string for a key without value,
// "<missing>" for none).
std::wstring ProfileValue(const std::wstring& file, const wchar_t* section, const wchar_t* key);

}  // namespace engine_test
