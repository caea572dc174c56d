// Members of IWBCustomizer for the HTML windows that pages open, and for the
// frames of page windows (HTML windows and the browser's own dialogs).
#include "dll/panels/win/html_window.h"
#include "dll/script/win/wbcustomizer.h"

namespace halden::script {
namespace {

using shared::win::ComPtr;

// The HTML window's own page object: its frame is the HTML window, its
// container the browser's host, and it has no chart.
panels::HtmlWindowPage MakeHtmlWindowPage(const panels::HtmlWindowPageSetup& setup) {
    ComPtr<CWBCustomizer> page = CWBCustomizer::Create();
    page->SetWindows({setup.window, nullptr, setup.host});
    if (FAILED(page->AttachBrowser(setup.browser))) return {};
    page->ReplaceWindowId(setup.windowId);
    page->SetFlatBorder(setup.flatBorder);
    CWBCustomizer* raw = page.get();
    panels::HtmlWindowPage made;
    made.external = ComPtr<IDispatch>(static_cast<IWBCustomizer*>(raw));
    // The record holds `external`, which keeps `raw` alive for the call.
    made.detach = [raw] { raw->AttachBrowser(nullptr); };
    return made;
}

HWND HandleFrom(LONG value) {
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(value));
}

}  // namespace

// DISPID 75
HRESULT CWBCustomizer::Float(IDispatch* Window, LONG, LONG* Result) {
    return Answer(Result,
                  [&] { return static_cast<LONG>(panels::SetPageFrameOwner(Window, false)); });
}

// DISPID 76
HRESULT CWBCustomizer::Unfloat(IDispatch* Window, LONG, LONG* Result) {
    return Answer(Result,
                  [&] { return static_cast<LONG>(panels::SetPageFrameOwner(Window, true)); });
}

// DISPID 77
HRESULT CWBCustomizer::SetDialogTitle(IDispatch* Window, BSTR Title, LONG* Result) {
    return Answer(Result, [&] {
        panels::SetPageFrameTitle(Window, Text(Title));
        return 0;
    });
}

// DISPID 78
HRESULT CWBCustomizer::OpenHtmlWindow(BSTR WindowId, BSTR URL, BSTR Title, LONG Flags, LONG Left,
                                      LONG Top, LONG Width, LONG Height, LONG* Result) {
    return Answer(Result, [&] {
        panels::HtmlWindowRequest request;
        request.windowId = Text(WindowId);
        request.address = Text(URL);
        request.title = Text(Title);
        request.flags = static_cast<std::uint32_t>(Flags);
        request.left = Left;
        request.top = Top;
        request.width = Width;
        request.height = Height;
        request.openerContainer = windows_.container;
        request.openerFrame = windows_.frame;
        request.openerChart = windows_.chart;
        HWND window = panels::OpenHtmlWindow(request, MakeHtmlWindowPage);
        return static_cast<LONG>(reinterpret_cast<LONG_PTR>(window));
    });
}

// DISPID 79
HRESULT CWBCustomizer::GetWindowId(BSTR* Result) {
    return Answer(Result, [&] { return std::wstring(WindowId()); });
}

// DISPID 80
HRESULT CWBCustomizer::CloseWindowHandle(LONG WindowHandle) {
    return Run([&] { panels::CloseWindowOfProcess(HandleFrom(WindowHandle)); });
}

// DISPID 81
HRESULT CWBCustomizer::IsFloated(IDispatch* Window, LONG* Result) {
    return Answer(Result, [&] { return panels::PageFrameIsOwned(Window) ? 1 : 0; });
}

}  // namespace halden::script
