// What the other areas use of the browser panels: opening a panel on a chart
// (the link panel among them) and removing it.
#pragma once

#include <windows.h>

namespace halden::panels {

// The panel id whose page address is the chart window's VornLink property.
inline constexpr int kLinkPanelId = 4856;

}  // namespace halden::panels

extern "C" {
// 1: the panel was started, or the chart's existing panel was shown again;
// 0: refused.
int __stdcall DisplayBrowser2(HWND chart, int panelId, const char* title, int data2, int flags,
                              const char* data1, int corner, int xOffset, int yOffset, int width,
                              int height);
int __stdcall DisplayBrowser(HWND chart, int panelId, const char* title, int data2, int flags,
                             const char* data1);
// The texts as wide text, handed on as UTF-8.
int __stdcall DisplayBrowser2W(HWND chart, int panelId, const wchar_t* title, int data2, int flags,
                               const wchar_t* data1, int corner, int xOffset, int yOffset,
                               int width, int height);
int __stdcall DisplayBrowserW(HWND chart, int panelId, const wchar_t* title, int data2, int flags,
                              const wchar_t* data1);
// While the chart floats: whether its hidden container was visible. Otherwise
// the number of chart markers removed.
int __stdcall RemoveBrowser(HWND chart);
}
