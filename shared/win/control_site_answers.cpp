// What the site tells its control about the container: one window, no
// menus, tool space or status bar, and the keys the control does not want
// go back to the window's own message handling.
#include "shared/win/control_site.h"

namespace shared::win {

STDMETHODIMP ControlSite::SaveObject() {
    return E_NOTIMPL;
}

STDMETHODIMP ControlSite::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
    if (moniker) *moniker = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP ControlSite::GetContainer(IOleContainer** container) {
    if (container) *container = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP ControlSite::ShowObject() {
    return S_OK;
}
STDMETHODIMP ControlSite::OnShowWindow(BOOL) {
    return S_OK;
}
STDMETHODIMP ControlSite::RequestNewObjectLayout() {
    return E_NOTIMPL;
}

STDMETHODIMP ControlSite::GetWindow(HWND* window) {
    if (!window) return E_POINTER;
    *window = window_;
    return window_ ? S_OK : E_FAIL;
}

STDMETHODIMP ControlSite::ContextSensitiveHelp(BOOL) {
    return E_NOTIMPL;
}

STDMETHODIMP ControlSite::CanInPlaceActivate() {
    return window_ ? S_OK : S_FALSE;
}
STDMETHODIMP ControlSite::OnInPlaceActivate() {
    return S_OK;
}
STDMETHODIMP ControlSite::OnUIActivate() {
    return S_OK;
}

STDMETHODIMP ControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                           LPRECT position, LPRECT clip,
                                           LPOLEINPLACEFRAMEINFO frameInfo) {
    if (!frame || !document || !position || !clip || !frameInfo) return E_POINTER;
    if (!window_) return E_FAIL;
    // The frame is this site; with no separate document window the
    // document answer is none.
    *frame = ComPtr<IOleInPlaceFrame>(this).Detach();
    *document = nullptr;
    *position = ClientArea();
    *clip = *position;
    frameInfo->fMDIApp = FALSE;
    frameInfo->hwndFrame = ::GetAncestor(window_, GA_ROOT);
    frameInfo->haccel = nullptr;
    frameInfo->cAccelEntries = 0;
    return S_OK;
}

STDMETHODIMP ControlSite::Scroll(SIZE) {
    return E_NOTIMPL;
}
STDMETHODIMP ControlSite::OnUIDeactivate(BOOL) {
    return S_OK;
}

STDMETHODIMP ControlSite::OnInPlaceDeactivate() {
    active_.reset();
    return S_OK;
}

STDMETHODIMP ControlSite::DiscardUndoState() {
    return E_NOTIMPL;
}
STDMETHODIMP ControlSite::DeactivateAndUndo() {
    return E_NOTIMPL;
}

STDMETHODIMP ControlSite::OnPosRectChange(LPCRECT position) {
    if (!position) return E_POINTER;
    if (inPlace_) inPlace_->SetObjectRects(position, position);
    return S_OK;
}

STDMETHODIMP ControlSite::OnInPlaceActivateEx(BOOL* noRedraw, DWORD) {
    if (noRedraw) *noRedraw = FALSE;
    return S_OK;
}

STDMETHODIMP ControlSite::OnInPlaceDeactivateEx(BOOL) {
    active_.reset();
    return S_OK;
}

STDMETHODIMP ControlSite::RequestUIActivate() {
    return window_ ? S_OK : S_FALSE;
}

STDMETHODIMP ControlSite::GetBorder(LPRECT border) {
    if (!border) return E_POINTER;
    return INPLACE_E_NOTOOLSPACE;
}

STDMETHODIMP ControlSite::RequestBorderSpace(LPCBORDERWIDTHS) {
    return INPLACE_E_NOTOOLSPACE;
}

STDMETHODIMP ControlSite::SetBorderSpace(LPCBORDERWIDTHS widths) {
    if (!widths) return S_OK;
    const bool none =
        widths->left == 0 && widths->top == 0 && widths->right == 0 && widths->bottom == 0;
    return none ? S_OK : INPLACE_E_NOTOOLSPACE;
}

STDMETHODIMP ControlSite::SetActiveObject(IOleInPlaceActiveObject* active, LPCOLESTR) {
    active_ = ComPtr<IOleInPlaceActiveObject>(active);
    return S_OK;
}

STDMETHODIMP ControlSite::InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS widths) {
    if (widths) {
        for (LONG& width : widths->width) width = 0;
    }
    return S_OK;
}

STDMETHODIMP ControlSite::SetMenu(HMENU, HOLEMENU, HWND) {
    return S_OK;
}
STDMETHODIMP ControlSite::RemoveMenus(HMENU) {
    return S_OK;
}
STDMETHODIMP ControlSite::SetStatusText(LPCOLESTR) {
    return S_OK;
}
STDMETHODIMP ControlSite::EnableModeless(BOOL) {
    return S_OK;
}
STDMETHODIMP ControlSite::TranslateAccelerator(LPMSG, WORD) {
    return S_FALSE;
}

STDMETHODIMP ControlSite::OnControlInfoChanged() {
    return S_OK;
}
STDMETHODIMP ControlSite::LockInPlaceActive(BOOL) {
    return S_OK;
}

STDMETHODIMP ControlSite::GetExtendedControl(IDispatch** extended) {
    if (extended) *extended = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP ControlSite::TransformCoords(POINTL*, POINTF*, DWORD) {
    return E_NOTIMPL;
}
STDMETHODIMP ControlSite::TranslateAccelerator(MSG*, DWORD) {
    return S_FALSE;
}
STDMETHODIMP ControlSite::OnFocus(BOOL) {
    return S_OK;
}
STDMETHODIMP ControlSite::ShowPropertyFrame() {
    return E_NOTIMPL;
}

}  // namespace shared::win
