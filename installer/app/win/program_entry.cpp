#include "installer/app/win/program_entry.h"

#include <windows.h>
#include <ole2.h>

#include <string>

#include "installer/app/install_sequence.h"
#include "installer/app/win/com_server.h"
#include "installer/app/win/copy_dialog.h"
#include "installer/app/win/dotnet_check.h"
#include "installer/app/win/follow_up_programs.h"
#include "installer/app/win/install_message_boxes.h"
#include "installer/app/win/localized_message.h"
#include "installer/app/win/progress_window.h"
#include "installer/app/win/terminal_refresh.h"
#include "installer/app/win/web_steps.h"
#include "installer/discovery/win/copy_validity.h"
#include "installer/engine/win/install_into_copy.h"
#include "installer/engine/win/settings_edits.h"
#include "installer/script/install_script.h"
#include "installer/texts/installer_language.h"
#include "shared/win/file_system_redirection.h"
#include "shared/win/text.h"

namespace installer::app {
namespace {

// OLE stays initialised for the whole run, the COM server's included.
class OleSession {
  public:
    OleSession() : initialised_(SUCCEEDED(::OleInitialize(nullptr))) {}
    ~OleSession() {
        if (initialised_) ::OleUninitialize();
    }
    OleSession(const OleSession&) = delete;
    OleSession& operator=(const OleSession&) = delete;

  private:
    bool initialised_;
};

InstallerState CreateInstallerState() {
    InstallerState state;
    const script::InstallScript script = script::InstallScript::OfThisProgram();
    state.script = script.InLanguage(texts::ChooseLanguage(script));
    return state;
}

bool InstallWithProgress(InstallerState& state) {
    state.progressText = StateText(state, "Installing", L"Installing software...");
    state.progressCodeSwitch = false;
    StartProgress(state);
    InstallMessageBoxes messages;
    const bool success = InstallEachCopy(state.chosenCopies, [&](const std::string& copy) {
        // "system64" is the native system folder, which a 32-bit process on
        // 64-bit Windows reaches only with redirection off. Off for the file
        // work alone: the dialogs, the shell and later library loads need it
        // on (the message boxes turn it back on for themselves).
        const shared::win::FileSystemRedirectionOff nativeSystemFolder;
        return engine::InstallIntoCopy(state.script, copy, state.chosenBySetup, messages);
    });
    CloseProgress();
    return success;
}

void ReportSuccess(InstallerState& state) {
    RunFollowUpPrograms(state.script);
    NotifyRunningTerminals();
    ShowLocalizedMessage(
        nullptr, state,
        {"Success",
         L"The software has been successfully installed.\r\n\r\nActive copies of MetaTrader "
         L"may need to be restarted for the changes to appear in the Navigator."},
        {"SuccessCaption", L"Install successful"}, MB_OK | MB_SYSTEMMODAL | MB_ICONINFORMATION);
    OpenFollowUpPage(state);
    SendWebNotification(state, script::keys::MessageUrl3, "", NotificationWait::UntilDone);
}

void ReportFailure(const InstallerState& state) {
    ShowLocalizedMessage(
        nullptr, state, {"Error", L"Installation of the software was not successful."},
        {"ErrorCaption", L"Install failed"}, MB_OK | MB_SYSTEMMODAL | MB_ICONERROR);
}

// The copy named on the command line counts only when it is a valid
// MetaTrader 4 copy, whatever the package is for.
bool TakeCommandLineCopy(InstallerState& state, std::wstring_view commandTail) {
    if (commandTail.empty()) return false;
    const std::string folder =
        shared::win::WideToNarrow(commandTail, shared::win::CodePage::kSystem);
    if (!installer::discovery::IsValidMt4Copy(state.script, folder)) return false;
    ClearChosenCopies(state);
    return AddChosenCopy(state, folder);
}

constexpr int kScriptNotReadableExitCode = 1;

enum class RunEnd {
    Early,     // a check, the terms or the setup step ended the run
    Complete,  // on to the COM server's start-up
};

RunEnd RunSetupOnly(InstallerState& state) {
    if (RunSetupStep(state) == SetupOutcome::GoOn) {
        OpenFollowUpPage(state);
        SendWebNotification(state, script::keys::MessageUrl3, "", NotificationWait::UntilDone);
    }
    return RunEnd::Complete;
}

RunEnd RunInstallation(InstallerState& state, std::wstring_view commandTail) {
    if (!DotNetCheckPasses(state)) return RunEnd::Early;
    SendWebNotification(state, script::keys::MessageUrl1, "", NotificationWait::Background);
    if (!AcceptTermsAndConditions(state)) return RunEnd::Early;
    if (RunSetupStep(state) == SetupOutcome::Abort) return RunEnd::Early;

    if (state.chosenCopies.empty() && !TakeCommandLineCopy(state, commandTail)) {
        ShowCopySelectionDialog(state);
    }
    if (state.chosenCopies.empty()) return RunEnd::Complete;

    if (InstallWithProgress(state)) {
        ReportSuccess(state);
    } else {
        ReportFailure(state);
    }
    engine::WriteEndOfRunMarkers(state.script, state.chosenCopies);
    return RunEnd::Complete;
}

RunEnd RunWithProgressJoined(InstallerState& state, std::wstring_view commandTail) {
    const ProgressThreadEnd progressEnds;
    return state.script.Read(script::keys::MT4Only) ? RunSetupOnly(state)
                                                    : RunInstallation(state, commandTail);
}

}  // namespace

int RunInstaller(std::wstring_view commandTail, std::wstring_view wholeCommandLine) {
    OleSession ole;
    InstallerState state = CreateInstallerState();
    // Without its script a run would install nothing and call it a success.
    if (!state.script.IsReadable()) {
        ShowScriptNotReadable(state.script.Path());
        return kScriptNotReadableExitCode;
    }

    const RunEnd end = RunWithProgressJoined(state, commandTail);
    if (end == RunEnd::Early) return 0;

    // The server's loop ends at once on this quit message: the run itself is
    // over, and only the registration switches still have work to do.
    ::PostQuitMessage(0);
    return RunComServer(wholeCommandLine);
}

}  // namespace installer::app
