// Text conversions between wide text, UTF-8 and the thread's ANSI code page.
// Every function returns a new object that the caller owns.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <memory>
#include <string>
#include <string_view>

namespace shared::win {

std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);
std::wstring AnsiToWide(std::string_view ansi);
std::string WideToAnsi(std::wstring_view wide);

// BSTR forms: exactly the converted characters, no terminator counted.
BSTR Utf8ToBstr(const char* utf8);
BSTR AnsiToBstr(const char* ansi);

// Narrow buffers with a terminating zero, allocated with new[].
std::unique_ptr<char[]> NarrowCopy(std::string_view text);

}  // namespace shared::win
