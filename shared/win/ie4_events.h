// Navigation event sink of a page object: receives the browser's
// DWebBrowserEvents2 calls and passes the two that matter to its page object.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <atomic>
#include <string_view>

#include "shared/doc_host_rules.h"

namespace shared::win {

// The page object's side of the sink. Not a COM interface: the sink keeps a
// plain pointer, which the page object clears before it goes.
class NavigationEventTarget {
  public:
    // A navigation finished in `browser`, the top browser or a frame's.
    virtual void AttachDocument(IUnknown* browser) = 0;
    virtual NewWindowChoice ChooseNewWindowFor(std::wstring_view url) = 0;
    // Called after the browser's own window has been cancelled.
    virtual void OpenInSystemBrowser(std::wstring_view url) = 0;

  protected:
    ~NavigationEventTarget() = default;
};

class CIE4Events final : public IDispatch {
  public:
    static constexpr DISPID kNavigateComplete2 = 252;
    static constexpr DISPID kNewWindow3 = 273;

    explicit CIE4Events(NavigationEventTarget* target) : target_(target) {}
    // Events arriving after this do nothing.
    void DetachTarget() { target_ = nullptr; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO*, UINT* argumentError) override;

  private:
    ~CIE4Events() = default;
    HRESULT OnNewWindow3(const DISPPARAMS& params);
    HRESULT OnNavigateComplete2(const DISPPARAMS& params);

    // The browser may call from the thread that releases the page object's
    // reference, so the count is atomic.
    std::atomic<ULONG> references_{0};
    NavigationEventTarget* target_;
};

}  // namespace shared::win
