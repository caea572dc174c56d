// Narrow text in the system code page (CP_ACP), converted here with the
// bare Win32 calls: fixtures build the installer's narrow paths with these,
// never with the conversions the installer itself uses.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace test_support {

inline std::string SystemCodePageText(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int length = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), nullptr, 0,
                                             nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), narrow.data(), length, nullptr,
                          nullptr);
    return narrow;
}

inline std::wstring WideFromSystemCodePage(std::string_view narrow) {
    if (narrow.empty()) return {};
    const int length =
        ::MultiByteToWideChar(CP_ACP, 0, narrow.data(), int(narrow.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, narrow.data(), int(narrow.size()), wide.data(), length);
    return wide;
}

}  // namespace test_support
