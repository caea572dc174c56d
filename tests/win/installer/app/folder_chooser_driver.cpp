#include "tests/win/installer/app/folder_chooser_driver.h"

#include "shared/win/unique_hook.h"
#include "shared/win/unique_module.h"
#include "tests/support/dialog_reader.h"
#include "tests/support/halden_library.h"

namespace app_test {
namespace {

// Deletes the atom once the probe has read it.
class GlobalAtom {
  public:
    explicit GlobalAtom(const std::wstring& text) : atom_(::GlobalAddAtomW(text.c_str())) {}
    ~GlobalAtom() {
        if (atom_) ::GlobalDeleteAtom(atom_);
    }
    GlobalAtom(const GlobalAtom&) = delete;
    GlobalAtom& operator=(const GlobalAtom&) = delete;
    ATOM get() const { return atom_; }

  private:
    ATOM atom_;
};

// The browser's edit box shows the name of the selected folder.
std::wstring ShownName(HWND chooser) {
    HWND edit = ::FindWindowExW(chooser, nullptr, L"Edit", nullptr);
    wchar_t text[MAX_PATH] = {};
    DWORD_PTR length = 0;
    if (edit) {
        ::SendMessageTimeoutW(edit, WM_GETTEXT, MAX_PATH, reinterpret_cast<LPARAM>(text),
                              SMTO_ABORTIFHUNG, 1000, &length);
    }
    return text;
}

bool WaitUntilClosed(HWND chooser) {
    return test_support::PumpUntil(nullptr, std::chrono::seconds(5),
                                   [chooser] { return !::IsWindow(chooser); });
}

}  // namespace

bool AnswerFolderChooser(HWND chooser, const ChooserChoice& choice) {
    if (choice.cancel) {
        return test_support::PressButton(chooser, IDCANCEL) && WaitUntilClosed(chooser);
    }
    const DWORD threadId = ::GetWindowThreadProcessId(chooser, nullptr);
    if (!threadId) return false;
    static const shared::win::UniqueModule library(
        ::LoadLibraryW((test_support::BinFolder() + kChooserProbeLibrary).c_str()));
    if (!library) return false;
    const auto hook = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(::GetProcAddress(library.get(), kChooserProbeHookName)));
    if (!hook) return false;
    shared::win::UniqueHook installed(
        ::SetWindowsHookExW(WH_CALLWNDPROC, hook, library.get(), threadId));
    if (!installed) return false;

    std::optional<GlobalAtom> atom;
    if (choice.folder) {
        atom.emplace(*choice.folder);
        if (!atom->get()) return false;
    }
    static const UINT message = ::RegisterWindowMessageW(kChooserProbeMessage);
    // The browser makes a first selection of its own once its tree is
    // filled, which overrides one made before; select until it sticks.
    const std::wstring leaf =
        choice.folder ? choice.folder->substr(choice.folder->rfind(L'\\') + 1) : std::wstring();
    for (int attempt = 0; attempt < 50; ++attempt) {
        DWORD_PTR ignored = 0;
        if (!::SendMessageTimeoutW(chooser, message, atom ? atom->get() : 0, 0, SMTO_ABORTIFHUNG,
                                   5000, &ignored)) {
            return false;
        }
        ::Sleep(100);
        // The computer has no name to compare; its selection is given time.
        if (!choice.folder ? attempt >= 3 : ShownName(chooser) == leaf) break;
    }
    return test_support::PressButton(chooser, IDOK) && WaitUntilClosed(chooser);
}

}  // namespace app_test
