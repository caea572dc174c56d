// Window titles come from the terminal and the broker's server names. Any
// title must parse without overflow, and only the text before the first
// colon may decide the account number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dll/core/terminal_title_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string title(size / 2, u'\0');
    for (std::size_t i = 0; i < title.size(); ++i) {
        title[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    std::int32_t account = halden::AccountNumberFromTitle(title);
    halden::TitleMarksDemoAccount(title);

    std::size_t colon = title.find(u':');
    if (colon == std::u16string::npos) {
        if (account != 0) std::abort();
    } else if (halden::AccountNumberFromTitle(title.substr(0, colon + 1) + u"999 Demo ") !=
               account) {
        std::abort();
    }
    return 0;
}
