#include "installer/app/activity_code.h"

namespace installer::app {

std::wstring ActivityCode(std::uint32_t tickCount, std::uint32_t localMilliseconds,
                          std::uint32_t secondsNow) {
    const std::uint32_t mixed = tickCount ^ (localMilliseconds * 16u) ^ secondsNow;
    static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring code(4, L'0');
    for (int i = 0; i < 4; ++i) code[3 - i] = kDigits[(mixed >> (4 * i)) & 0xF];
    return code;
}

}  // namespace installer::app
