// The web notifications of a run (web_steps.h: SendWebNotification).
#include <windows.h>

#include <memory>
#include <utility>

#include "installer/app/setup_rules.h"
#include "installer/app/win/http_client.h"
#include "installer/app/win/web_notification.h"
#include "shared/thread_guard.h"
#include "shared/win/system_facts.h"

namespace installer::app {
namespace {

DWORD WINAPI RunInBackground(void* parameter) {
    // The thread owns its copy of the request; nobody waits for it and the
    // process may end while it runs.
    std::unique_ptr<HttpRequest> request(static_cast<HttpRequest*>(parameter));
    return shared::GuardThreadEntry(DWORD{1}, [&] {
        RunHttpRequest(*request);
        return DWORD{0};
    });
}

}  // namespace

void SendWebNotificationOnPort(const InstallerState& state, const script::TextKey& messageKey,
                               std::string_view p1, NotificationWait wait, int portOverride) {
    const std::string url = state.script.Read(messageKey);
    if (url.empty()) return;
    const std::optional<UrlParts> parts = SplitUrl(url);
    if (!parts) return;
    std::string path = NotificationPath(parts->path, state.script.Read(script::keys::PackageId),
                                        shared::win::ReadComputerId(),
                                        state.script.Read(script::keys::DownloadId), p1);
    auto request = std::make_unique<HttpRequest>(NotificationRequest(*parts, std::move(path)));
    request->port = portOverride;
    if (wait == NotificationWait::UntilDone) {
        RunHttpRequest(*request);
        return;
    }
    HANDLE thread = ::CreateThread(nullptr, 0, RunInBackground, request.get(), 0, nullptr);
    if (!thread) return;
    request.release();
    ::CloseHandle(thread);
}

void SendWebNotification(const InstallerState& state, const script::TextKey& messageKey,
                         std::string_view p1, NotificationWait wait) {
    SendWebNotificationOnPort(state, messageKey, p1, wait, 0);
}

}  // namespace installer::app
