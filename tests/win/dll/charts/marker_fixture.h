// A page object bound to a chart of the stand-in terminal, as a panel binds
// it, and real JScript calling its marker members through window.external.
// The markers belong to the test's thread, which pumps its messages while it
// waits, so their timers, painting and drags run as on a panel's thread.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dll/charts/win/chart_marker_record.h"
#include "dll/script/win/wbcustomizer.h"
#include "shared/win/com_ptr.h"
#include "tests/win/dll/script/page_object.h"
#include "tests/win/dll/script/script_host.h"
#include "tools/terminal/terminal.h"

namespace marker_test {

// Process attach of the markers' code linked into the test program: the
// table, lock, window classes and common controls.
void AttachMarkersOnce();

// Runs the calling thread's messages until `done` holds or the time is up.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 3000);
void PumpFor(DWORD milliseconds);

standin::TerminalOptions MarkerTerminal();

struct MarkerWindows {
    HWND marker = nullptr;
    HWND title = nullptr;
    HWND drag = nullptr;
    HWND tooltip = nullptr;
};

// The marker windows on `chart` (its children of the marker class).
std::vector<HWND> MarkerWindowsOn(HWND chart);
halden::charts::ChartMarkerRecord* RecordOf(HWND marker);
// The window's rectangle in the client coordinates of `chart`.
RECT RectIn(HWND chart, HWND window);
std::string Narrow(const std::wstring& text);

class MarkerFixture {
  public:
    explicit MarkerFixture(standin::TerminalOptions options = MarkerTerminal());
    ~MarkerFixture();

    // Binds the page to another chart of the terminal.
    void BindPage(HWND frame, HWND chart);

    // Script results; a script error fails the test.
    long Integer(const std::wstring& expression);
    void Script(const std::wstring& statements);

    // The panel's entries that markers read and write.
    void SetDimensions(HWND chart, const std::wstring& text);
    std::wstring MarkerAction(HWND chart) const;
    void SetMarkerAction(HWND chart, const std::wstring& text);

    // The marker with this id on `chart` (none when it has no window).
    MarkerWindows Find(HWND chart, const std::wstring& id) const;
    // Pumps until the marker is shown at `top` (or hidden, for none).
    bool WaitForTop(const MarkerWindows& marker, std::optional<int> top, DWORD timeoutMs = 3000);

    standin::Terminal& terminal() { return terminal_; }
    HWND frame() const { return frame_; }
    HWND chart() const { return chart_; }

  private:
    script_tests::Apartment apartment_;
    standin::Terminal terminal_;
    HWND frame_ = nullptr;
    HWND chart_ = nullptr;
    shared::win::ComPtr<halden::script::CWBCustomizer> page_;
    std::optional<script_tests::ScriptHost> host_;
};

}  // namespace marker_test
