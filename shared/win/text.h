// Text conversions between wide text, UTF-8 and narrow code pages.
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
// The code page of narrow text, named by whose text it is:
// - kSystem (CP_ACP): the system code page, in which the installer's paths
//   and script values come and which its narrow file functions take;
// - kThreadAnsi (CP_THREAD_ACP): the calling thread's ANSI code page, in
//   which MQL4 programs pass and receive their strings.
enum class CodePage : UINT { kSystem = CP_ACP, kThreadAnsi = CP_THREAD_ACP };

std::wstring NarrowToWide(std::string_view narrow, CodePage codePage);
std::string WideToNarrow(std::wstring_view wide, CodePage codePage);

// MQL4 text: the thread's ANSI code page.
std::wstring AnsiToWide(std::string_view ansi);
std::string WideToAnsi(std::wstring_view wide);

// BSTR forms: exactly the converted characters, no terminator counted.
BSTR Utf8ToBstr(const char* utf8);
BSTR AnsiToBstr(const char* ansi);

// Narrow buffers with a terminating zero, allocated with new[].
std::unique_ptr<char[]> NarrowCopy(std::string_view text);

}  // namespace shared::win
