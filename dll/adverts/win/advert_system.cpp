#include "dll/adverts/win/advert_system.h"

#include <windows.h>
#include <shellapi.h>

#include <atomic>
#include <ctime>

namespace halden::adverts {
namespace {

std::atomic<AdvertClock> g_clock{nullptr};
std::atomic<WebPageOpener> g_opener{nullptr};

}  // namespace

std::int64_t AdvertNow() {
    if (AdvertClock clock = g_clock.load()) return clock();
    return static_cast<std::int64_t>(std::time(nullptr));
}

void UseAdvertClock(AdvertClock clock) {
    g_clock.store(clock);
}

void OpenWebPage(const std::string& address) {
    if (WebPageOpener opener = g_opener.load()) {
        opener(address);
        return;
    }
    ::ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void UseWebPageOpener(WebPageOpener opener) {
    g_opener.store(opener);
}

}  // namespace halden::adverts
