// A document-host handler for tests: it writes down each question it is
// asked and answers every one with a code no default answer uses, so a test
// sees both that the question arrived and that the answer went back.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <mshtmhst.h>
#include <servprov.h>

#include <string>
#include <vector>

namespace hosting_test {

inline constexpr HRESULT kHandlerAnswer = MAKE_HRESULT(SEVERITY_SUCCESS, FACILITY_ITF, 0x242);

class RecordingUIHandler final : public IDocHostUIHandler, public IServiceProvider {
  public:
    explicit RecordingUIHandler(IDispatch* external = nullptr) : external_(external) {}

    ULONG references() const { return references_; }
    const std::vector<std::string>& calls() const { return calls_; }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (iid == IID_IUnknown || iid == __uuidof(IDocHostUIHandler)) {
            *out = static_cast<IDocHostUIHandler*>(this);
        } else if (iid == IID_IServiceProvider) {
            *out = static_cast<IServiceProvider*>(this);
        } else {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override { return --references_; }

    STDMETHODIMP ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) override {
        return Record("ShowContextMenu");
    }
    STDMETHODIMP GetHostInfo(DOCHOSTUIINFO*) override { return Record("GetHostInfo"); }
    STDMETHODIMP ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*,
                        IOleInPlaceUIWindow*) override {
        return Record("ShowUI");
    }
    STDMETHODIMP HideUI() override { return Record("HideUI"); }
    STDMETHODIMP UpdateUI() override { return Record("UpdateUI"); }
    STDMETHODIMP EnableModeless(BOOL) override { return Record("EnableModeless"); }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return Record("OnDocWindowActivate"); }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return Record("OnFrameWindowActivate"); }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override {
        return Record("ResizeBorder");
    }
    STDMETHODIMP TranslateAccelerator(LPMSG, const GUID*, DWORD) override {
        return Record("TranslateAccelerator");
    }
    STDMETHODIMP GetOptionKeyPath(LPOLESTR* key, DWORD) override {
        if (key) *key = nullptr;
        return Record("GetOptionKeyPath");
    }
    STDMETHODIMP GetDropTarget(IDropTarget*, IDropTarget** chosen) override {
        if (chosen) *chosen = nullptr;
        return Record("GetDropTarget");
    }
    STDMETHODIMP GetExternal(IDispatch** external) override {
        *external = external_;
        if (external_) external_->AddRef();
        return Record("GetExternal");
    }
    STDMETHODIMP TranslateUrl(DWORD, LPWSTR, LPWSTR* translated) override {
        if (translated) *translated = nullptr;
        return Record("TranslateUrl");
    }
    STDMETHODIMP FilterDataObject(IDataObject*, IDataObject** filtered) override {
        if (filtered) *filtered = nullptr;
        return Record("FilterDataObject");
    }

    STDMETHODIMP QueryService(REFGUID, REFIID, void** out) override {
        if (out) *out = nullptr;
        return Record("QueryService");
    }

  private:
    HRESULT Record(const char* call) {
        calls_.push_back(call);
        return kHandlerAnswer;
    }

    ULONG references_ = 0;
    IDispatch* external_;
    std::vector<std::string> calls_;
};

}  // namespace hosting_test
