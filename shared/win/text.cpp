#include "shared/win/text.h"

#include <cstring>

#include "shared/utf8.h"

namespace shared::win {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::u16string_view AsU16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

}  // namespace

std::wstring Utf8ToWide(std::string_view utf8) {
    std::u16string wide = Utf8ToUtf16(utf8);
    return std::wstring(wide.begin(), wide.end());
}

std::string WideToUtf8(std::wstring_view wide) {
    return Utf16ToUtf8(AsU16(wide));
}

std::wstring NarrowToWide(std::string_view narrow, CodePage codePage) {
    if (narrow.empty()) return {};
    const UINT page = static_cast<UINT>(codePage);
    int length = ::MultiByteToWideChar(page, 0, narrow.data(), int(narrow.size()), nullptr, 0);
    std::wstring wide(length, L'\0');
    ::MultiByteToWideChar(page, 0, narrow.data(), int(narrow.size()), wide.data(), length);
    return wide;
}

std::string WideToNarrow(std::wstring_view wide, CodePage codePage) {
    if (wide.empty()) return {};
    const UINT page = static_cast<UINT>(codePage);
    int length =
        ::WideCharToMultiByte(page, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(length, '\0');
    ::WideCharToMultiByte(page, 0, wide.data(), int(wide.size()), narrow.data(), length, nullptr,
                          nullptr);
    return narrow;
}

std::wstring AnsiToWide(std::string_view ansi) {
    return NarrowToWide(ansi, CodePage::kThreadAnsi);
}

std::string WideToAnsi(std::wstring_view wide) {
    return WideToNarrow(wide, CodePage::kThreadAnsi);
}

BSTR Utf8ToBstr(const char* utf8) {
    std::wstring wide = Utf8ToWide(utf8 ? utf8 : "");
    return ::SysAllocStringLen(wide.data(), UINT(wide.size()));
}

BSTR AnsiToBstr(const char* ansi) {
    std::wstring wide = AnsiToWide(ansi ? ansi : "");
    return ::SysAllocStringLen(wide.data(), UINT(wide.size()));
}

std::unique_ptr<char[]> NarrowCopy(std::string_view text) {
    auto buffer = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(buffer.get(), text.data(), text.size());
    buffer[text.size()] = '\0';
    return buffer;
}

}  // namespace shared::win
