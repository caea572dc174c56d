#include "tests/win/dll/panels/panel_world.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "shared/win/text.h"
#include "tests/support/halden_library.h"

namespace panels_test {
namespace {

std::string StubScript() {
    return R"({"routes": [
        {"path": "/CheckHalden.aspx?id=77", "response": {"body": "77"}},
        {"path": "/CheckHalden.aspx?id=78", "response": {"body": "5"}},
        {"path": "/CheckHalden.aspx?id=79", "response": {"drop": true}},
        {"path": "/Halden.aspx", "prefix": true, "response": {"body": "<html></html>"}},
        {"path": "/Backup.aspx", "prefix": true, "response": {"body": "<html></html>"}}
    ]})";
}

standin::TerminalOptions PanelTerminal() {
    standin::TerminalOptions options;
    options.writeFolderFiles = false;
    options.charts = {"EURUSD,H1"};
    options.width = 1000;
    options.height = 720;
    return options;
}

}  // namespace

HaldenCopy::HaldenCopy(const std::wstring& panelHost) {
    const std::wstring folder = folder_.path();
    if (!::CopyFileW((test_support::BinFolder() + L"Halden.dll").c_str(),
                     (folder + L"Halden.dll").c_str(), FALSE)) {
        throw std::runtime_error("Halden.dll not copied");
    }
    {
        std::ofstream settings(std::filesystem::path(folder + L"Halden.settings.ini"),
                               std::ios::binary);
        settings << "[Servers]\r\nPanelHost = " << shared::win::WideToUtf8(panelHost) << "\r\n";
    }
    module_.reset(::LoadLibraryW((folder + L"Halden.dll").c_str()));
    if (!module_) throw std::runtime_error("Halden.dll copy not loaded");
}

PanelWorld::PanelWorld()
    : stub(StubScript()), halden(stub.HostAndPort()), terminal(PanelTerminal()) {
    displayBrowser = halden.Export<DisplayBrowserFn>("DisplayBrowser");
    displayBrowserW = halden.Export<DisplayBrowserWFn>("DisplayBrowserW");
    displayBrowser2 = halden.Export<DisplayBrowser2Fn>("DisplayBrowser2");
    removeBrowser = halden.Export<RemoveBrowserFn>("RemoveBrowser");
    setQueue1 = halden.Export<SetQueueFn>("SetQueue1");
    getQueue1 = halden.Export<GetQueueFn>("GetQueue1");
    setProperty = halden.Export<SetPropertyFn>("SetProperty");
    getProperty = halden.Export<GetPropertyFn>("GetProperty");
    if (!displayBrowser || !displayBrowserW || !displayBrowser2 || !removeBrowser || !setQueue1 ||
        !getQueue1 || !setProperty || !getProperty) {
        throw std::runtime_error("a panel export is missing");
    }
}

std::string PanelWorld::PageBase() const {
    return "http://127.0.0.1:" + std::to_string(stub.port()) + "/Halden.aspx?";
}

std::vector<std::string> PanelWorld::CheckRequests() const {
    std::vector<std::string> targets;
    for (const auto& request : stub.Requests()) {
        if (request.path == "/CheckHalden.aspx") targets.push_back(request.target);
    }
    return targets;
}

PanelWorld& World() {
    static PanelWorld* world = new PanelWorld;  // lives until the process ends
    return *world;
}

bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs) {
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    for (;;) {
        if (condition()) return true;
        if (::GetTickCount64() >= deadline) return false;
        ::Sleep(10);
    }
}

HANDLE Property(HWND window, const char* name) {
    return ::GetPropA(window, name);
}

std::wstring StoredTitle(HWND window) {
    wchar_t text[512] = {};
    ::InternalGetWindowText(window, text, 512);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t text[256] = {};
    ::GetClassNameW(window, text, 256);
    return text;
}

RECT RectInParent(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

OverrideFile::OverrideFile(const std::string& server, long long timeLimit)
    : path_(test_support::BinFolder() + L"override.ini") {
    std::ofstream file(std::filesystem::path(path_), std::ios::binary);
    file << "[Settings]\r\nServer=" << server << "\r\nTimeLimit=" << timeLimit << "\r\n";
}

OverrideFile::~OverrideFile() {
    ::DeleteFileW(path_.c_str());
}

}  // namespace panels_test
