// One installation case: a package folder (script and files) and a terminal
// copy folder, fresh for each case below the test's temporary folder. The
// user's application-data folder points into the same temporary folder for
// the case's length, so data folders start from nothing and go with it. What
// the engine reports goes to a recording observer; a message box shown
// meanwhile (the engine shows none) is recorded and dismissed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "installer/engine/install_observer.h"
#include "installer/script/install_script.h"
#include "tests/support/registry_override.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui_driver.h"

namespace engine_test {

// One call of the engine on its observer.
struct Report {
    enum class Kind { MissingPackageFile, NoDestination, FileInUse, DllImportQuestion };
    Kind kind;
    std::wstring subject;  // the path or the key; empty for the question
    std::wstring text;     // the "in use" text
    bool operator==(const Report&) const = default;
};

// For failure messages.
std::string Describe(const std::vector<Report>& reports);

class RecordingObserver final : public installer::engine::InstallObserver {
  public:
    void MissingPackageFile(const std::wstring& sourcePath) override;
    void NoDestination(const std::wstring& key) override;
    void FileInUse(const std::wstring& key, const std::wstring& text) override;
    bool ConfirmDllImports() override;

    bool answer = true;  // to the DLL-import question
    std::vector<Report> reports;
};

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
    // The case's script, with this language for its texts.
    installer::script::InstallScript Script(const char* languageName = "") const;
    std::string CopyFolder() const;  // without a trailing backslash
    const std::wstring& CopyPrefix() const { return copyPrefix_; }
    const std::wstring& DataFolder() const { return dataFolder_; }
    std::wstring AppDataFolder() const { return temp_.path() + L"appdata\\"; }

    // What the engine reported so far, in order.
    const std::vector<Report>& Reports() const { return observer_.reports; }
    RecordingObserver& Observer() const { return observer_; }
    // The message boxes shown so far, in order.
    std::vector<test_support::DialogRecord> Messages() const { return ui_.Dialogs(); }

  private:
    test_support::TempFolder temp_;
    test_support::RegistryValueOverride appData_;
    std::wstring copyPrefix_;
    std::wstring dataFolder_;
    test_support::UiDriver ui_;
    mutable RecordingObserver observer_;
};

// The whole file, or nothing when it does not exist.
std::optional<std::string> ReadFileAt(const std::wstring& path);
void WriteFileAt(const std::wstring& path, const std::string& bytes);

// What the profile reader finds (the empty string for a key without value,
// "<missing>" for none).
std::wstring ProfileValue(const std::wstring& file, const wchar_t* section, const wchar_t* key);

}  // namespace engine_test
