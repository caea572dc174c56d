#include "installer/app/win/setup_step.h"

#include <windows.h>
#include <shellapi.h>

#include <ctime>
#include <utility>

#include "installer/app/setup_rules.h"
#include "installer/app/win/http_client.h"
#include "installer/app/win/installer_settings.h"
#include "installer/app/win/localized_message.h"
#include "installer/app/win/progress_window.h"
#include "installer/app/win/web_notification.h"
#include "installer/discovery/win/registry_copies.h"
#include "shared/win/file_signature.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"

namespace installer::app {
namespace {

using shared::win::UniqueHandle;

constexpr UINT kMessageFlags = MB_SYSTEMMODAL | MB_ICONWARNING;
constexpr wchar_t kErrCaptionDefault[] = L"Installer error";

void ShowError(const InstallerState& state, std::string_view key, std::wstring_view text) {
    ShowLocalizedMessage(nullptr, state, {key, text}, {"ErrCaption", kErrCaptionDefault},
                         kMessageFlags);
}

std::wstring SetupFilePath() {
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH) return {};
    const auto seconds = static_cast<std::uint32_t>(std::time(nullptr));
    return std::wstring(folder, length) +
           shared::win::Utf8ToWide(SetupFileName(::GetTickCount(), seconds));
}

// Deletes the setup file however the step ends.
class SetupFile {
  public:
    explicit SetupFile(std::wstring path) : path_(std::move(path)) {}
    ~SetupFile() {
        held_.reset();
        if (!path_.empty()) ::DeleteFileW(path_.c_str());
    }
    SetupFile(const SetupFile&) = delete;
    SetupFile& operator=(const SetupFile&) = delete;

    const std::wstring& path() const { return path_; }
    // Keeps others from changing or deleting the file between its check and
    // its start; reading (and starting it) stays possible.
    HANDLE Hold() {
        held_.reset(::CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        return held_.get();
    }
    void Release() { held_.reset(); }

  private:
    std::wstring path_;
    UniqueHandle held_;
};

bool Download(const std::string& url, const SetupFile& file, int portOverride) {
    if (file.path().empty()) return false;
    const std::optional<UrlParts> parts = SplitUrl(url);
    if (!parts) return false;
    HttpRequest request = DownloadRequest(*parts, shared::win::WideToUtf8(file.path()));
    request.port = portOverride;
    RunHttpRequest(request);
    return Succeeded(request);
}

// Starts the file only when its signature passed; the process handle, or
// none when it may not or could not be started.
UniqueHandle StartSetupProgram(SetupFile& file, const SetupSystem& system) {
    HANDLE held = file.Hold();
    if (!held) return UniqueHandle();
    if (!MayRunSetupProgram(system.verifyTrust(file.path(), held))) return UniqueHandle();
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.lpVerb = L"open";
    info.lpFile = file.path().c_str();
    info.nShow = SW_SHOWNORMAL;
    const BOOL started = ::ShellExecuteExW(&info);
    file.Release();
    if (!started) return UniqueHandle();
    return UniqueHandle(info.hProcess);
}

SetupOutcome RunSetupProgram(InstallerState& state, SetupFile& file, const std::string& location,
                             const SetupSystem& system) {
    discovery::RegistryList list;
    discovery::TakeRegistrySnapshot(state.script, list);
    const UniqueHandle process = StartSetupProgram(file, system);
    if (!process) {
        ShowError(state, "Err5", L"Unable to run the installer for MetaTrader 4");
        return SetupOutcome::Abort;
    }
    ::WaitForSingleObject(process.get(), INFINITE);
    const std::optional<std::size_t> found = discovery::CompareWithRegistry(state.script, list);
    if (!found) {
        ShowLocalizedMessage(nullptr, state, {"Aborted", L"Installation aborted"},
                             {"AbortedCaption", L"Installation aborted"}, kMessageFlags);
        return SetupOutcome::Abort;
    }
    ClearChosenCopies(state);
    AddChosenCopy(state, list.entries().at(*found).folder);
    state.chosenBySetup = true;
    SendWebNotificationOnPort(state, script::keys::MessageUrl2, location,
                              NotificationWait::UntilDone, system.portOverride);
    return SetupOutcome::GoOn;
}

}  // namespace

SetupSystem SetupSystem::Real() {
    SetupSystem system;
    system.chooseBroker = ChooseBroker;
    system.verifyTrust = shared::win::VerifyFileSignature;
    system.storeHost = [] { return SettingText(kStoreHost); };
    return system;
}

SetupOutcome RunSetupStepWith(InstallerState& state, const SetupSystem& system) {
    std::string location = state.script.Read(script::keys::MT4Location);
    if (location.empty()) return SetupOutcome::GoOn;
    if (IsAskLocation(location)) {
        std::optional<std::string> answer = system.chooseBroker(state);
        if (!answer) return SetupOutcome::Abort;
        if (IsSkipAnswer(*answer)) return SetupOutcome::GoOn;
        location = std::move(*answer);
    }

    state.progressText = L"Downloading MetaTrader 4...";
    state.progressCodeSwitch = true;
    StartProgress(state);
    std::string url = location;
    if (!IsDownloadUrl(location)) {
        HttpRequest request = LocationRequest(system.storeHost(), location);
        RunHttpRequest(request);
        std::optional<std::string> answered = DownloadUrlFromAnswer(request);
        if (!answered) {
            CloseProgress();
            ShowError(state, "Err3",
                      L"Unable to establish the download location for the copy of MetaTrader 4");
            return SetupOutcome::Abort;
        }
        url = std::move(*answered);
    }
    SetupFile file(SetupFilePath());
    if (!Download(url, file, system.portOverride)) {
        CloseProgress();
        ShowError(state, "Err4", L"Unable to download the installer for MetaTrader 4");
        return SetupOutcome::Abort;
    }
    CloseProgress();
    return RunSetupProgram(state, file, location, system);
}

SetupOutcome RunSetupStep(InstallerState& state) {
    return RunSetupStepWith(state, SetupSystem::Real());
}

}  // namespace installer::app
