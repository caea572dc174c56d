// A library with stdcall exports whose results reveal how they were called:
// argument order, 32-bit words, 64-bit results, text and window handles.
// The scenario runner's tests call it the way a program calls Halden.
#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <cstring>
#include <cwchar>

extern "C" {

// Sum of argument k times k: a swapped, lost or shifted argument changes it.
std::uint32_t __stdcall Probe_Weighted16(std::uint32_t a1, std::uint32_t a2, std::uint32_t a3,
                                         std::uint32_t a4, std::uint32_t a5, std::uint32_t a6,
                                         std::uint32_t a7, std::uint32_t a8, std::uint32_t a9,
                                         std::uint32_t a10, std::uint32_t a11, std::uint32_t a12,
                                         std::uint32_t a13, std::uint32_t a14, std::uint32_t a15,
                                         std::uint32_t a16) {
    return a1 + 2 * a2 + 3 * a3 + 4 * a4 + 5 * a5 + 6 * a6 + 7 * a7 + 8 * a8 + 9 * a9 + 10 * a10 +
           11 * a11 + 12 * a12 + 13 * a13 + 14 * a14 + 15 * a15 + 16 * a16;
}

std::int32_t __stdcall Probe_Negate(std::int32_t value) {
    return -value;
}

std::uint64_t __stdcall Probe_Join64(std::uint32_t high, std::uint32_t low) {
    return (std::uint64_t(high) << 32) | low;
}

// New buffers that are never freed, as the library under test hands them out.
const char* __stdcall Probe_Bracket(const char* text) {
    std::size_t length = std::strlen(text);
    char* result = new char[length + 3];
    result[0] = '[';
    std::memcpy(result + 1, text, length);
    result[length + 1] = ']';
    result[length + 2] = '\0';
    return result;
}

const wchar_t* __stdcall Probe_BracketW(const wchar_t* text) {
    std::size_t length = std::wcslen(text);
    wchar_t* result = new wchar_t[length + 3];
    result[0] = L'[';
    std::wmemcpy(result + 1, text, length);
    result[length + 1] = L']';
    result[length + 2] = L'\0';
    return result;
}

BSTR __stdcall Probe_Bstr(const wchar_t* text) {
    return ::SysAllocString(text);
}

const char* __stdcall Probe_Null() {
    return nullptr;
}

// The class name of a window handle passed as an integer.
const char* __stdcall Probe_ClassOf(std::int32_t window) {
    char* name = new char[256]();
    ::GetClassNameA(reinterpret_cast<HWND>(static_cast<std::intptr_t>(window)), name, 256);
    return name;
}

std::uint32_t __stdcall Probe_ThreadId() {
    return ::GetCurrentThreadId();
}

static volatile LONG calls = 0;
void __stdcall Probe_Count() {
    ::InterlockedIncrement(&calls);
}
std::int32_t __stdcall Probe_Calls() {
    return calls;
}

}  // extern "C"
