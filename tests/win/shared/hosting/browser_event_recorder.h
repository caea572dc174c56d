// A DWebBrowserEvents2 sink for tests: it records which events arrived, in
// order, and lets the test read its reference count.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <exdisp.h>
#include <exdispid.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hosting_test {

class BrowserEventRecorder final : public IDispatch {
  public:
    // Held by the test on the stack; the connection's references come and go.
    ULONG references() const { return references_; }
    const std::vector<DISPID>& events() const { return events_; }
    bool Saw(DISPID event) const {
        return std::find(events_.begin(), events_.end(), event) != events_.end();
    }
    // The status code and address of the last NavigateError.
    LONG lastErrorStatus() const { return lastErrorStatus_; }
    const std::wstring& lastErrorUrl() const { return lastErrorUrl_; }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2) {
            *out = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override { return --references_; }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*,
                        EXCEPINFO*, UINT*) override {
        events_.push_back(event);
        // NavigateError(pDisp, URL, Frame, StatusCode, Cancel): reversed.
        if (event == DISPID_NAVIGATEERROR && parameters && parameters->cArgs == 5) {
            VARIANT status = Read(parameters->rgvarg[1], VT_I4);
            lastErrorStatus_ = status.vt == VT_I4 ? status.lVal : 0;
            VARIANT url = Read(parameters->rgvarg[3], VT_BSTR);
            lastErrorUrl_ = url.vt == VT_BSTR && url.bstrVal ? url.bstrVal : L"";
            ::VariantClear(&url);
        }
        return S_OK;
    }

  private:
    // Event parameters come by reference to a variant.
    static VARIANT Read(const VARIANT& parameter, VARTYPE type) {
        VARIANT value;
        ::VariantInit(&value);
        if (parameter.vt == (VT_BYREF | VT_VARIANT) && parameter.pvarVal) {
            ::VariantChangeType(&value, parameter.pvarVal, 0, type);
        }
        return value;
    }

    ULONG references_ = 0;
    std::vector<DISPID> events_;
    LONG lastErrorStatus_ = 0;
    std::wstring lastErrorUrl_;
};

}  // namespace hosting_test
