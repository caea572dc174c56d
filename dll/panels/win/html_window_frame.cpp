// The frames of page windows. The browser's own dialogs (opened by a page
// with the browser's modeless-dialog call) are reached only through the
// page's script `window` object; HTML windows the same way.
#include <mshtml.h>
#include <oleidl.h>

#include <array>
#include <string>

#include "dll/core/win/terminal_windows.h"
#include "dll/panels/win/html_window.h"

namespace halden::panels {

using shared::win::ComPtr;

FrameSearch FindPageFrame(IDispatch* pageWindow, HWND& frame) {
    frame = nullptr;
    ComPtr<IHTMLWindow2> window;
    if (!pageWindow ||
        FAILED(pageWindow->QueryInterface(__uuidof(IHTMLWindow2), window.receiveVoid())) ||
        !window) {
        return FrameSearch::kNotAPageWindow;
    }
    ComPtr<IHTMLDocument2> document;
    if (FAILED(window->get_document(document.receive())) || !document) {
        return FrameSearch::kNoDocument;
    }
    ComPtr<IOleWindow> documentWindow;
    if (FAILED(document.As(documentWindow, IID_IOleWindow)) || !documentWindow) {
        return FrameSearch::kDocumentNotAWindow;
    }
    HWND view = nullptr;
    if (FAILED(documentWindow->GetWindow(&view)) || !view) return FrameSearch::kNoDocumentWindow;
    frame = ::GetParent(view);
    return FrameSearch::kFound;
}

FrameSearch SetPageFrameOwner(IDispatch* pageWindow, bool toMainWindow) {
    HWND frame = nullptr;
    const FrameSearch found = FindPageFrame(pageWindow, frame);
    if (found == FrameSearch::kFound && frame) {
        HWND owner = toMainWindow ? MainWindow() : nullptr;
        ::SetWindowLongPtrW(frame, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    }
    return found;
}

bool PageFrameIsOwned(IDispatch* pageWindow) {
    HWND frame = nullptr;
    return FindPageFrame(pageWindow, frame) == FrameSearch::kFound && frame &&
           ::GetWindow(frame, GW_OWNER) != nullptr;
}

void SetPageFrameTitle(IDispatch* pageWindow, std::wstring_view title) {
    HWND frame = nullptr;
    if (FindPageFrame(pageWindow, frame) != FrameSearch::kFound || !frame) return;
    if (!title.empty()) {
        ::SetWindowTextW(frame, std::wstring(title).c_str());
        return;
    }
    std::array<wchar_t, 1000> buffer{};
    const int length = ::GetWindowTextW(frame, buffer.data(), static_cast<int>(buffer.size()));
    const std::u16string_view current(reinterpret_cast<const char16_t*>(buffer.data()),
                                      length > 0 ? static_cast<std::size_t>(length) : 0);
    if (auto shortened = TitleWithoutBrowserSuffix(current)) {
        ::SetWindowTextW(frame, reinterpret_cast<const wchar_t*>(shortened->c_str()));
    }
}

}  // namespace halden::panels
