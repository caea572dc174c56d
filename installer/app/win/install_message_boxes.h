// The installer's answer to what an installation reports: system-modal
// error boxes for the files it cannot place, so they stay in front of
// whatever the user does, and the DLL-import question before anything is
// installed.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "installer/engine/install_observer.h"

namespace installer::app {

inline constexpr std::wstring_view kMissingFileCaption = L"File missing from installation";
inline constexpr std::wstring_view kNoDestinationCaption = L"No destination for file";
inline constexpr std::wstring_view kDllImportNoticeText =
    L"This installation will turn on the \"Allow DLL imports\" setting in MetaTrader";
inline constexpr std::wstring_view kDllImportNoticeCaption = L"Allow DLL imports";

// The run cannot start: its script (this path, system code page) cannot be
// read. System-modal, no owner: nothing else is shown yet.
void ShowScriptNotReadable(const std::string& scriptPath);

class InstallMessageBoxes final : public engine::InstallObserver {
  public:
    // questionOwner owns the DLL-import question (the copy-selection dialog).
    explicit InstallMessageBoxes(HWND questionOwner = nullptr) : questionOwner_(questionOwner) {}

    // The path as text; no owner.
    void MissingPackageFile(const std::wstring& sourcePath) override;
    // The key as text; no owner.
    void NoDestination(const std::wstring& key) override;
    // The localized text with the key as caption, owned by the progress
    // window when there is one. Silent when either is empty.
    void FileInUse(const std::wstring& key, const std::wstring& text) override;
    // OK and Cancel; true for OK.
    bool ConfirmDllImports() override;

  private:
    HWND questionOwner_;
};

}  // namespace installer::app
