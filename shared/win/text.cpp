#include "shared/win/text.h"

#include <cstring>

#include "shared/utf8.h"

namespace shared::win {
namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::u16string_view AsU16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

// CP_THREAD_ACP: the calling thread's ANSI code page, as MQL4 strings use.
std::wstring MultiByteToWide(UINT codePage, std::string_view text) {
    if (text.empty()) return {};
    int length = ::MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(length, L'\0');
    ::MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), wide.data(), length);
    return wide;
}

}  // namespace

std::wstring Utf8ToWide(std::string_view utf8) {
    std::u16string wide = Utf8ToUtf16(utf8);
    return std::wstring(wide.begin(), wide.end());
}

std::string WideToUtf8(std::wstring_view wide) {
    return Utf16ToUtf8(AsU16(wide));
}

std::wstring AnsiToWide(std::string_view ansi) {
    return MultiByteToWide(CP_THREAD_ACP, ansi);
}

std::string WideToAnsi(std::wstring_view wide) {
    if (wide.empty()) return {};
    int length = ::WideCharToMultiByte(CP_THREAD_ACP, 0, wide.data(), int(wide.size()), nullptr, 0,
                                       nullptr, nullptr);
    std::string ansi(length, '\0');
    ::WideCharToMultiByte(CP_THREAD_ACP, 0, wide.data(), int(wide.size()), ansi.data(), length,
                          nullptr, nullptr);
    return ansi;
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
