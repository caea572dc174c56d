// A windowed in-place control that does what a well-behaved control does
// with its site and writes down every call the host makes, so tests can
// check the host's side of the protocol. The test owns the object; its
// reference count shows what the host still holds.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <ocidl.h>

#include <string>
#include <utility>
#include <vector>

#include "shared/win/com_ptr.h"

namespace hosting_test {

// {8C051C03-392D-4338-8A62-CB2173615B4B}
inline constexpr CLSID kFakeControlClass = {
    0x8c051c03, 0x392d, 0x4338, {0x8a, 0x62, 0xcb, 0x21, 0x73, 0x61, 0x5b, 0x4b}};
inline constexpr wchar_t kFakeControlName[] = L"{8C051C03-392D-4338-8A62-CB2173615B4B}";

class FakeControl final : public IOleObject,
                          public IOleInPlaceObject,
                          public IOleInPlaceActiveObject {
  public:
    ~FakeControl();

    ULONG references() const { return references_; }
    const std::vector<std::string>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    bool HoldsSite() const { return static_cast<bool>(site_); }
    HWND window() const { return window_; }
    // What the site answered when the control activated.
    RECT contextPosition() const { return contextPosition_; }
    HWND contextFrameWindow() const { return contextFrameWindow_; }
    RECT lastObjectRect() const { return lastObjectRect_; }
    // Answer of the control's key handling.
    void SetAcceleratorAnswer(HRESULT answer) { acceleratorAnswer_ = answer; }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override { return --references_; }

    // IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD saveOption) override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent,
                        LPCRECT position) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID* id) override;
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override;
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleWindow
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceObject
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return E_NOTIMPL; }

    // IOleInPlaceActiveObject
    STDMETHODIMP TranslateAccelerator(LPMSG message) override;
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

  private:
    HRESULT ActivateInPlace(HWND parent);
    HRESULT ActivateUI();

    ULONG references_ = 0;
    std::vector<std::string> calls_;
    shared::win::ComPtr<IOleClientSite> site_;
    shared::win::ComPtr<IOleInPlaceSite> inPlaceSite_;
    shared::win::ComPtr<IOleInPlaceFrame> frame_;
    HWND window_ = nullptr;
    RECT contextPosition_{};
    HWND contextFrameWindow_ = nullptr;
    RECT lastObjectRect_{};
    HRESULT acceleratorAnswer_ = S_FALSE;
};

// Hands out one FakeControl for the class identifier above while it is
// registered with COM; the test owns both.
class FakeControlFactory final : public IClassFactory {
  public:
    explicit FakeControlFactory(FakeControl& control);
    ~FakeControlFactory();

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** out) override;
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

  private:
    FakeControl& control_;
    DWORD cookie_ = 0;
};

}  // namespace hosting_test
