// HTML windows: modeless dialogs that a page opens on its own thread, each
// hosting a web browser with a page object of its own, and what a page's
// script does to the frames of page windows (its own or the dialogs the
// browser opens for it).
#pragma once

#include <windows.h>
#include <exdisp.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dll/panels/html_window_rules.h"
#include "shared/win/com_ptr.h"

namespace halden::panels {

inline constexpr wchar_t kHtmlWindowTemplate[] = L"HTMLWINDOWDLG";
// The template's one control, which becomes the browser's host.
inline constexpr int kHtmlWindowHostId = 201;
// With kHtmlWindowClosesWithOpener: how the window notices that its opener
// has gone.
inline constexpr UINT_PTR kOpenerWatchTimer = 123456;
inline constexpr UINT kOpenerWatchMs = 100;

// What the opening page asks for, and the windows of that page.
struct HtmlWindowRequest {
    std::wstring windowId;
    std::wstring address;
    std::wstring title;
    std::uint32_t flags = 0;
    int left = 0;  // kept, not used: the window is centred
    int top = 0;
    int width = 0;  // outer size in pixels
    int height = 0;
    HWND openerContainer = nullptr;
    HWND openerFrame = nullptr;
    HWND openerChart = nullptr;
};

// The HTML window's page object, made by the script area for a browser that
// has just been created. `external` is what the page sees as window.external
// and what the Wrapper property names; `detach` unbinds it from the browser
// before it is let go.
struct HtmlWindowPageSetup {
    HWND window = nullptr;
    HWND host = nullptr;
    IWebBrowser2* browser = nullptr;
    std::wstring_view windowId;
    bool flatBorder = false;
};
struct HtmlWindowPage {
    shared::win::ComPtr<IDispatch> external;
    std::function<void()> detach;
};
using HtmlWindowPageMaker = std::function<HtmlWindowPage(const HtmlWindowPageSetup&)>;

// The creation record, kept in the window's DialogCreationData property for
// the window's life.
struct HtmlWindowRecord {
    HtmlWindowRequest request;
    HWND window = nullptr;
    HtmlWindowPageMaker makePage;
    HtmlWindowPage page;
    bool ownedByWindow = false;
};

// Opens an HTML window on the calling thread, whose message loop must serve
// it; its handle, or null when the dialog could not be created.
HWND OpenHtmlWindow(const HtmlWindowRequest& request, HtmlWindowPageMaker makePage);

// Asks a window of this process to close. A page names the window by a
// number it chose, so windows of other programs are left alone.
void CloseWindowOfProcess(HWND window);

// The frame of a page's window (a script `window` object): the parent of the
// window of that page's document.
FrameSearch FindPageFrame(IDispatch* pageWindow, HWND& frame);
// Takes the frame out of its owner (`toMainWindow` false) or makes the
// terminal's main window its owner; the frame search's result.
FrameSearch SetPageFrameOwner(IDispatch* pageWindow, bool toMainWindow);
// True when the frame can be found and has an owner.
bool PageFrameIsOwned(IDispatch* pageWindow);
// A title, or with none the frame's own title less the browser's suffix.
void SetPageFrameTitle(IDispatch* pageWindow, std::wstring_view title);

}  // namespace halden::panels
