#include "tests/win/dll/adverts/advert_test_support.h"

#include <cstdlib>
#include <mutex>

#include "dll/adverts/win/advert_state.h"
#include "dll/adverts/win/advert_system.h"
#include "dll/exchange/win/property_locks.h"
#include "shared/win/text.h"

namespace adverts_test {
namespace {

std::mutex g_pagesMutex;
std::vector<std::string> g_pages;

void RecordPage(const std::string& address) {
    std::lock_guard<std::mutex> guard(g_pagesMutex);
    g_pages.push_back(address);
}

}  // namespace

void CreateAdvertState() {
    halden::adverts::AdvertOverlayLock().Create();
    halden::adverts::BannerLock().Create();
    // The language the requests carry may come from the global store.
    halden::exchange::GlobalPropertyLock().Create();
}

void RecordWebPages() {
    halden::adverts::UseWebPageOpener(&RecordPage);
}

std::vector<std::string> OpenedWebPages() {
    std::lock_guard<std::mutex> guard(g_pagesMutex);
    return g_pages;
}

void ForgetWebPages() {
    std::lock_guard<std::mutex> guard(g_pagesMutex);
    g_pages.clear();
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const ULONGLONG end = ::GetTickCount64() + timeoutMs;
    for (;;) {
        if (condition()) return true;
        if (::GetTickCount64() >= end) return false;
        ::Sleep(20);
    }
}

std::string FixtureUnixPath(const std::string& name) {
    return std::string(ADVERT_FIXTURES) + "/" + name;
}

std::wstring FixtureWindowsPath(const std::string& name) {
    std::wstring path = L"Z:" + shared::win::Utf8ToWide(FixtureUnixPath(name));
    for (wchar_t& c : path) {
        if (c == L'/') c = L'\\';
    }
    return path;
}

COLORREF ClientPixel(HWND window, int x, int y) {
    HDC dc = ::GetDC(window);
    const COLORREF colour = ::GetPixel(dc, x, y);
    ::ReleaseDC(window, dc);
    return colour;
}

bool ColourNear(COLORREF actual, COLORREF expected, int tolerance) {
    return std::abs(int(GetRValue(actual)) - int(GetRValue(expected))) <= tolerance &&
           std::abs(int(GetGValue(actual)) - int(GetGValue(expected))) <= tolerance &&
           std::abs(int(GetBValue(actual)) - int(GetBValue(expected))) <= tolerance;
}

}  // namespace adverts_test
