// How a member of IWBCustomizer answers page script. Every member defined in
// members_<area>.cpp has the form
//     return Answer(Result, [&] { return area::Something(*this, Text(Name)); });
// (Run for members without a result). Answer sets the [out, retval] slot to
// empty first, so a failure never leaves it undefined, and catches every
// exception: nothing may be thrown into the script engine.
// A member that is not built yet answers NotImplemented(Result).
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "shared/win/com_ptr.h"
#include "shared/win/unique_bstr.h"

namespace halden::script {

inline std::wstring_view Text(BSTR text) {
    return shared::win::ViewOf(text);
}

template <typename Body>
HRESULT Guarded(Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

// Body returns nothing (S_OK) or an HRESULT.
template <typename Body>
HRESULT Run(Body&& body) noexcept {
    return Guarded([&]() -> HRESULT {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    });
}

// Body returns the integer.
template <typename Body>
HRESULT Answer(LONG* result, Body&& body) noexcept {
    if (!result) return E_POINTER;
    *result = 0;
    return Guarded([&] {
        *result = static_cast<LONG>(body());
        return S_OK;
    });
}

// Body returns std::wstring, std::wstring_view, shared::win::UniqueBstr or a
// BSTR that it hands over.
template <typename Body>
HRESULT Answer(BSTR* result, Body&& body) noexcept {
    if (!result) return E_POINTER;
    *result = nullptr;
    return Guarded([&] {
        auto value = body();
        if constexpr (std::is_same_v<decltype(value), shared::win::UniqueBstr>) {
            *result = value.release();
        } else if constexpr (std::is_same_v<decltype(value), BSTR>) {
            *result = value;
        } else {
            *result = shared::win::MakeBstr(value).release();
            if (!*result) return E_OUTOFMEMORY;
        }
        return S_OK;
    });
}

// Body returns shared::win::ComPtr<IDispatch>; none is a valid answer.
template <typename Body>
HRESULT Answer(IDispatch** result, Body&& body) noexcept {
    if (!result) return E_POINTER;
    *result = nullptr;
    return Guarded([&] {
        *result = body().Detach();
        return S_OK;
    });
}

inline HRESULT NotImplemented() {
    return E_NOTIMPL;
}

template <typename Out>
HRESULT NotImplemented(Out* result) {
    if (!result) return E_POINTER;
    *result = Out{};
    return E_NOTIMPL;
}

}  // namespace halden::script
