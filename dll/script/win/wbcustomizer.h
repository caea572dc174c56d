// The page script object: window.external of every page Halden shows, the
// page's document host, and (through its CIE4Events sink) the watcher of the
// page's navigation.
//
// Panels and HTML windows make it with Create(); the COM class factory makes
// it with CreateInstance(), which also serves aggregation. All calls arrive on
// the thread of the page, except the queue operations, which MQL4 threads
// reach through the chart frame window's hDocHandler property.
#pragma once

#include <windows.h>
#include <mshtmhst.h>
#include <objsafe.h>
#include <exdisp.h>
#include <ocidl.h>

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "dll/script/page_queues.h"
#include "dll/script/win/account_library.h"
#include "dll/script/win/script_interface.h"
#include "shared/win/com_answer.h"
#include "shared/win/com_ptr.h"
#include "shared/win/doc_host_defaults.h"
#include "shared/win/event_connection.h"
#include "shared/win/ie4_events.h"
#include "shared/win/unique_bstr.h"
#include "shared/win/object_safety.h"
#include "shared/win/browser_binding.h"

namespace halden::script {

// The answer forms of the members (members_<area>.cpp).
using shared::win::Answer;
using shared::win::NotImplemented;
using shared::win::Run;
using shared::win::Text;

struct PageWindows {
    HWND frame = nullptr;      // panel: chart frame window; HTML window: itself
    HWND chart = nullptr;      // panel: chart window; HTML window: none
    HWND container = nullptr;  // panel: container window; HTML window: the browser's host
};

class CWBCustomizer final : public IWBCustomizer,
                            public IObjectSafety,
                            public shared::win::DocHostUIHandlerDefaults,
                            private shared::win::NavigationEventTarget {
  public:
    // Opens an address in the system's web browser; true when it was opened.
    using ShellOpener = std::function<bool(const std::wstring& url)>;

    // A new object with one reference, held by the returned pointer.
    static shared::win::ComPtr<CWBCustomizer> Create();
    // Class factory creation; `outer` aggregates (then `iid` must be IUnknown).
    static HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out);

    // --- Set-up by the panel or HTML window that owns the object.
    void SetWindows(const PageWindows& windows) { windows_ = windows; }
    void SetFlatBorder(bool flat) { flatBorder_ = flat; }
    // Binds the navigation sink to `browser` (none unbinds). E_FAIL when the
    // sink could not be connected.
    HRESULT AttachBrowser(IUnknown* browser);
    // Where new-window addresses and the page's own requests to open an
    // address go; the shell's "open" verb unless replaced.
    void SetShellOpener(ShellOpener opener) { shellOpener_ = std::move(opener); }

    // --- What the members of other areas use.
    const PageWindows& Windows() const { return windows_; }
    bool FlatBorder() const { return flatBorder_; }
    IWebBrowser2* Browser() const { return binding_.browser(); }  // may be null
    PageQueues& Queues() { return queues_; }
    std::wstring_view WindowId() const { return shared::win::ViewOf(windowId_.get()); }
    void ReplaceWindowId(std::wstring_view id);

    // --- IUnknown (delegates to the controlling unknown)
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // --- IDispatch, from the type library
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override;

    // --- IWBCustomizer
#include "dll/script/win/script_interface_methods.inc"

    // --- IObjectSafety
    HRESULT STDMETHODCALLTYPE GetInterfaceSafetyOptions(REFIID iid, DWORD* supported,
                                                        DWORD* enabled) override;
    HRESULT STDMETHODCALLTYPE SetInterfaceSafetyOptions(REFIID iid, DWORD mask,
                                                        DWORD enabled) override;

    // --- IDocHostUIHandler
    HRESULT STDMETHODCALLTYPE ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) override;
    HRESULT STDMETHODCALLTYPE GetHostInfo(DOCHOSTUIINFO* info) override;
    HRESULT STDMETHODCALLTYPE GetExternal(IDispatch** external) override;

  private:
    // The object's own IUnknown: the one that counts references and that an
    // aggregating outer object holds.
    class InnerUnknown final : public IUnknown {
      public:
        explicit InnerUnknown(CWBCustomizer& owner) : owner_(owner) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
        ULONG STDMETHODCALLTYPE AddRef() override;
        ULONG STDMETHODCALLTYPE Release() override;

      private:
        CWBCustomizer& owner_;
    };

    explicit CWBCustomizer(IUnknown* outer);
    ~CWBCustomizer();
    bool Implements(REFIID iid) const;

    // NavigationEventTarget
    void AttachDocument(IUnknown* browser) override;
    shared::NewWindowChoice ChooseNewWindowFor(std::wstring_view url) override;
    void OpenInSystemBrowser(std::wstring_view url) override;

    InnerUnknown inner_{*this};
    IUnknown* controlling_;
    // A new object holds the one reference its creator takes over, so it is
    // never at 0 while alive: a reference taken and dropped while it is being
    // set up cannot free it. Atomic: MQL4 threads take and drop references
    // through hDocHandler.
    std::atomic<ULONG> references_{1};

    shared::win::ObjectSafetyOptions safety_;
    PageWindows windows_;
    bool flatBorder_ = false;
    PageQueues queues_;
    shared::win::UniqueBstr windowId_;
    ShellOpener shellOpener_;
    // The outside account library and the page's connection (CI_ members).
    AccountLibrary accountLibrary_;

    // The browser whose navigation the page last completed (a frame's after a
    // frame loads), and the sink advised on it.
    shared::win::BrowserBinding binding_;
};

}  // namespace halden::script
