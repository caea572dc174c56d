// The container side of one control hosted in one window: its client site,
// in-place site, frame and control site, with the document-host answers
// passed on to the owner's handler.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <ocidl.h>
#include <servprov.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shared/win/com_ptr.h"
#include "shared/win/doc_host_forwarder.h"

namespace shared::win {

// Apartment-bound: every call comes on the thread that owns the window.
class ControlSite final : public IOleClientSite,
                          public IOleInPlaceSiteEx,
                          public IOleInPlaceFrame,
                          public IOleControlSite,
                          public IServiceProvider {
  public:
    static ComPtr<ControlSite> Create(HWND window);

    // Creates the control, gives it this site and activates it in place,
    // filling the window. A failure leaves the site empty.
    HRESULT CreateControl(REFCLSID classId);
    // For a web browser control: starts a navigation to the address now,
    // dropping a navigation still waiting to start.
    HRESULT Navigate(std::wstring_view address);
    // Keeps the address for RunPendingNavigation, so that the owner can
    // connect to the browser's events before its first navigation begins.
    void SetPendingNavigation(std::wstring address) { pendingAddress_ = std::move(address); }
    HRESULT RunPendingNavigation();
    // Deactivates and closes the control and drops it; the site stays
    // usable for another control.
    void CloseControl();
    // CloseControl, and forgets the window and the owner's objects.
    void Detach();

    void FitToWindow();
    void FocusControl();
    // True when the control consumed the message as one of its keys.
    bool TranslateAccelerator(MSG& message);

    ComPtr<IUnknown> control() const { return control_; }
    DocHostForwarder& docHost() { return docHost_; }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // IOleClientSite
    STDMETHODIMP SaveObject() override;
    STDMETHODIMP GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) override;
    STDMETHODIMP GetContainer(IOleContainer** container) override;
    STDMETHODIMP ShowObject() override;
    STDMETHODIMP OnShowWindow(BOOL show) override;
    STDMETHODIMP RequestNewObjectLayout() override;

    // IOleWindow, for the site and the frame alike
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL enter) override;

    // IOleInPlaceSite and IOleInPlaceSiteEx
    STDMETHODIMP CanInPlaceActivate() override;
    STDMETHODIMP OnInPlaceActivate() override;
    STDMETHODIMP OnUIActivate() override;
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                  LPRECT position, LPRECT clip,
                                  LPOLEINPLACEFRAMEINFO frameInfo) override;
    STDMETHODIMP Scroll(SIZE extent) override;
    STDMETHODIMP OnUIDeactivate(BOOL undoable) override;
    STDMETHODIMP OnInPlaceDeactivate() override;
    STDMETHODIMP DiscardUndoState() override;
    STDMETHODIMP DeactivateAndUndo() override;
    STDMETHODIMP OnPosRectChange(LPCRECT position) override;
    STDMETHODIMP OnInPlaceActivateEx(BOOL* noRedraw, DWORD flags) override;
    STDMETHODIMP OnInPlaceDeactivateEx(BOOL noRedraw) override;
    STDMETHODIMP RequestUIActivate() override;

    // IOleInPlaceUIWindow and IOleInPlaceFrame
    STDMETHODIMP GetBorder(LPRECT border) override;
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS widths) override;
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS widths) override;
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* active, LPCOLESTR name) override;
    STDMETHODIMP InsertMenus(HMENU shared, LPOLEMENUGROUPWIDTHS widths) override;
    STDMETHODIMP SetMenu(HMENU shared, HOLEMENU descriptor, HWND activeObject) override;
    STDMETHODIMP RemoveMenus(HMENU shared) override;
    STDMETHODIMP SetStatusText(LPCOLESTR text) override;
    STDMETHODIMP EnableModeless(BOOL enable) override;
    STDMETHODIMP TranslateAccelerator(LPMSG message, WORD id) override;

    // IOleControlSite
    STDMETHODIMP OnControlInfoChanged() override;
    STDMETHODIMP LockInPlaceActive(BOOL lock) override;
    STDMETHODIMP GetExtendedControl(IDispatch** extended) override;
    STDMETHODIMP TransformCoords(POINTL* himetric, POINTF* container, DWORD flags) override;
    STDMETHODIMP TranslateAccelerator(MSG* message, DWORD modifiers) override;
    STDMETHODIMP OnFocus(BOOL gotFocus) override;
    STDMETHODIMP ShowPropertyFrame() override;

    // IServiceProvider: the owner's handler may offer services.
    STDMETHODIMP QueryService(REFGUID service, REFIID iid, void** out) override;

  private:
    explicit ControlSite(HWND window)
        : window_(window), docHost_(*static_cast<IOleClientSite*>(this)) {}
    ~ControlSite() = default;
    RECT ClientArea() const;

    ULONG references_ = 0;
    HWND window_;
    DocHostForwarder docHost_;
    ComPtr<IUnknown> control_;
    ComPtr<IOleObject> object_;
    ComPtr<IOleInPlaceObject> inPlace_;
    ComPtr<IOleInPlaceActiveObject> active_;
    std::optional<std::wstring> pendingAddress_;
};

}  // namespace shared::win
