#include "dll/panels/win/panel_check.h"

#include <windows.h>
#include <wininet.h>

#include <ctime>

#include "dll/core/server_settings.h"
#include "dll/core/win/settings.h"
#include "dll/exchange/win/config_files.h"
#include "dll/panels/panel_rules.h"
#include "shared/host_setting.h"
#include "shared/win/text.h"
#include "shared/win/unique_wininet.h"

namespace halden::panels {
namespace {

using shared::win::UniqueWinInet;

OverrideSettings ReadOverrideFile() {
    OverrideSettings settings;
    const std::optional<std::wstring> folder = exchange::TerminalFolder();
    if (!folder) return settings;
    const std::wstring path = *folder + L"\\override.ini";
    char server[200] = {};
    ::GetPrivateProfileStringA("Settings", "Server", "", server, sizeof(server),
                               shared::win::WideToAnsi(path).c_str());
    settings.server = server;
    settings.timeLimit = static_cast<std::int32_t>(
        ::GetPrivateProfileIntW(L"Settings", L"TimeLimit", 0, path.c_str()));
    return settings;
}

bool AskPanelServer(int panelId) {
    const std::wstring agent = SettingText(kAgentName);
    UniqueWinInet internet(
        ::InternetOpenW(agent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!internet) return false;
    const shared::HostAndPort server =
        shared::SplitHostSetting(shared::win::WideToUtf8(SettingText(kPanelServerHost)));
    const std::wstring host = shared::win::Utf8ToWide(server.host);
    const INTERNET_PORT port =
        server.port ? static_cast<INTERNET_PORT>(server.port) : INTERNET_DEFAULT_HTTP_PORT;
    UniqueWinInet connection(::InternetConnectW(internet.get(), host.c_str(), port, nullptr,
                                                nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    if (!connection) return false;
    const std::wstring target = shared::win::Utf8ToWide(CheckTarget(panelId));
    UniqueWinInet request(::HttpOpenRequestW(connection.get(), L"GET", target.c_str(), nullptr,
                                             nullptr, nullptr, 0, 0));
    if (!request) return false;
    if (panelId == kLinkPanel) return true;
    if (!::HttpSendRequestW(request.get(), nullptr, 0, nullptr, 0)) return false;
    char answer[1025] = {};
    DWORD read = 0;
    if (!::InternetReadFile(request.get(), answer, 1024, &read)) read = 0;
    return CheckAnswerPasses(std::string_view(answer, read), panelId);
}

}  // namespace

PanelCheck RunPanelCheck(int panelId) {
    PanelCheck check;
    const CheckPlan plan =
        PlanCheck(ReadOverrideFile(), static_cast<std::int32_t>(std::time(nullptr)));
    if (plan.skipRequest) {
        check.passed = true;
        check.backupServer = plan.backupServer;
        return check;
    }
    check.passed = AskPanelServer(panelId);
    return check;
}

}  // namespace halden::panels
