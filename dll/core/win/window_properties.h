// Reading and writing window properties by the library's conventions (see
// property_names.h): 0 is absent, clearing writes 0, narrow and wide names
// denote the same property.
#pragma once

#include <windows.h>

#include <cstdint>
#include <type_traits>

namespace halden {

inline HANDLE GetWindowProperty(HWND window, const char* name) noexcept {
    return ::GetPropA(window, name);
}
inline HANDLE GetWindowProperty(HWND window, const wchar_t* name) noexcept {
    return ::GetPropW(window, name);
}
inline bool SetWindowProperty(HWND window, const char* name, HANDLE value) noexcept {
    return ::SetPropA(window, name, value) != FALSE;
}
inline bool SetWindowProperty(HWND window, const wchar_t* name, HANDLE value) noexcept {
    return ::SetPropW(window, name, value) != FALSE;
}

template <typename Char>
bool ClearWindowProperty(HWND window, const Char* name) noexcept {
    return SetWindowProperty(window, name, nullptr);
}
template <typename Char>
bool HasWindowProperty(HWND window, const Char* name) noexcept {
    return GetWindowProperty(window, name) != nullptr;
}

// Typed access: integers, window handles, record pointers, procedures.
template <typename Value>
HANDLE ToPropertyValue(Value value) noexcept {
    if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
        return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(value));
    } else {
        return reinterpret_cast<HANDLE>(value);
    }
}
template <typename Value>
Value FromPropertyValue(HANDLE value) noexcept {
    if constexpr (std::is_integral_v<Value> || std::is_enum_v<Value>) {
        return static_cast<Value>(reinterpret_cast<std::intptr_t>(value));
    } else {
        return reinterpret_cast<Value>(value);
    }
}
template <typename Value, typename Char>
Value GetWindowPropertyAs(HWND window, const Char* name) noexcept {
    return FromPropertyValue<Value>(GetWindowProperty(window, name));
}
template <typename Value, typename Char>
bool SetWindowPropertyTo(HWND window, const Char* name, Value value) noexcept {
    return SetWindowProperty(window, name, ToPropertyValue(value));
}

}  // namespace halden
