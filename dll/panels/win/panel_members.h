// What a panel's page does to its own panel window (the page object's
// members), on the panel thread. Each acts on the page's frame window (the
// chart frame window), chart window and container window, and does nothing
// when the frame window is gone or has no panel record, as each states.
#pragma once

#include <string_view>

#include "dll/script/win/wbcustomizer.h"

namespace halden::panels {

using script::PageWindows;

void BringPanelToFront(const PageWindows& windows);
void ClosePanel(const PageWindows& windows);
void MinimizePanel(const PageWindows& windows);
void CloseOtherChartWindows(const PageWindows& windows);
void FloatPanel(const PageWindows& windows, std::wstring_view title);
void DockPanel(const PageWindows& windows);
bool IsPanelFloating(const PageWindows& windows);
void ResizePanel(const PageWindows& windows, int width, int height);
void SetPanelTopMost(const PageWindows& windows, bool topMost);
bool IsPanelTopMost(const PageWindows& windows);
void FillPanelVertically(const PageWindows& windows, bool fill, int height);

}  // namespace halden::panels
