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
int __stdcall RemoveBrowser(HWND chart);
}
