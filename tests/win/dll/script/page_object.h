// Page objects made the way COM clients make them: through Halden.dll's
// class factory, on a thread that is a single-threaded apartment.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <stdexcept>

#include "shared/win/com_ptr.h"
#include "tests/support/halden_library.h"

namespace script_tests {

inline constexpr CLSID kPageObjectClass = {
    0xA8308A61, 0x076F, 0x4C9A, {0xA5, 0x8F, 0x20, 0x78, 0xBE, 0xC0, 0x11, 0xF8}};
inline constexpr IID kPageInterface = {
    0x8AA693AA, 0xEF3E, 0x43C0, {0xBF, 0x5B, 0x4F, 0xB1, 0x66, 0xA1, 0xE1, 0xB2}};
inline constexpr GUID kTypeLibrary = {
    0x566200F6, 0x3C59, 0x4898, {0x9C, 0xBD, 0x05, 0x3E, 0x06, 0x9F, 0xA9, 0x0F}};

class Apartment {
  public:
    Apartment() {
        if (FAILED(::OleInitialize(nullptr))) throw std::runtime_error("OleInitialize failed");
    }
    ~Apartment() { ::OleUninitialize(); }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
};

using DllGetClassObjectFn = HRESULT __stdcall(REFCLSID, REFIID, void**);

inline shared::win::ComPtr<IClassFactory> PageObjectFactory(HMODULE halden) {
    auto* get = reinterpret_cast<DllGetClassObjectFn*>(
        reinterpret_cast<void*>(::GetProcAddress(halden, "DllGetClassObject")));
    if (!get) throw std::runtime_error("DllGetClassObject is not exported");
    shared::win::ComPtr<IClassFactory> factory;
    HRESULT hr = get(kPageObjectClass, IID_IClassFactory, factory.receiveVoid());
    if (FAILED(hr)) throw std::runtime_error("no class factory");
    return factory;
}

template <typename T>
shared::win::ComPtr<T> CreatePageObject(HMODULE halden, REFIID iid) {
    shared::win::ComPtr<T> object;
    HRESULT hr = PageObjectFactory(halden)->CreateInstance(nullptr, iid, object.receiveVoid());
    if (FAILED(hr)) throw std::runtime_error("the page object was not created");
    return object;
}

}  // namespace script_tests
