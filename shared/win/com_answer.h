// How a COM member answers its caller (page script, a browser firing events,
// a client of the class). Nothing may be thrown into the caller, and an
// [out, retval] slot is set to empty before the body runs, so a failure never
// leaves it undefined:
//     return Answer(result, [&] { return Something(Text(name)); });
//     return Run([&] { DoSomething(); });   // members without a result
//     return NotImplemented(result);        // members not built yet
// A body that throws answers E_OUTOFMEMORY for std::bad_alloc and
// E_UNEXPECTED for anything else, unless the member names one failure value
// for every throw: Guarded(E_FAIL, body), Run(E_FAIL, body).
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "shared/win/com_ptr.h"
#include "shared/win/unique_bstr.h"

namespace shared::win {

// A BSTR argument as text; none is empty text.
inline std::wstring_view Text(BSTR text) {
    return ViewOf(text);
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

template <typename Body>
HRESULT Guarded(HRESULT failure, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return failure;
    }
}

namespace answer_detail {

// Body returns nothing (S_OK) or an HRESULT.
template <typename Body>
HRESULT ResultOf(Body& body) {
    if constexpr (std::is_void_v<decltype(body())>) {
        body();
        return S_OK;
    } else {
        return body();
    }
}

}  // namespace answer_detail

template <typename Body>
HRESULT Run(Body&& body) noexcept {
    return Guarded([&] { return answer_detail::ResultOf(body); });
}

template <typename Body>
HRESULT Run(HRESULT failure, Body&& body) noexcept {
    return Guarded(failure, [&] { return answer_detail::ResultOf(body); });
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

// Body returns std::wstring, std::wstring_view, UniqueBstr or a BSTR that it
// hands over.
template <typename Body>
HRESULT Answer(BSTR* result, Body&& body) noexcept {
    if (!result) return E_POINTER;
    *result = nullptr;
    return Guarded([&] {
        auto value = body();
        if constexpr (std::is_same_v<decltype(value), UniqueBstr>) {
            *result = value.release();
        } else if constexpr (std::is_same_v<decltype(value), BSTR>) {
            *result = value;
        } else {
            *result = MakeBstr(value).release();
            if (!*result) return E_OUTOFMEMORY;
        }
        return S_OK;
    });
}

// Body returns ComPtr<IDispatch>; none is a valid answer.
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

}  // namespace shared::win
