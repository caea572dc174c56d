// What the advert overlays and the banner take from the system that tests
// replace: the clock the fetch times are kept in, and the shell that opens a
// web page in the user's browser.
#pragma once

#include <cstdint>
#include <string>

namespace halden::adverts {

// Seconds of the system clock since 1970 (UTC).
using AdvertClock = std::int64_t (*)();
std::int64_t AdvertNow();
void UseAdvertClock(AdvertClock clock);  // null: the system clock

// Opens an address with the shell's "open" verb, normal window. The caller
// has decided that it is a web page.
using WebPageOpener = void (*)(const std::string& address);
void OpenWebPage(const std::string& address);
void UseWebPageOpener(WebPageOpener opener);  // null: the shell

}  // namespace halden::adverts
