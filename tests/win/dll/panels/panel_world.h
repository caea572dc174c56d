// One terminal, one panel server and one copy of Halden.dll per test
// program: a stand-in terminal on its own UI thread, the HTTP stub as the
// panel server (the DLL's settings file beside its copy points PanelHost at
// it), and the panel exports called by name as MQL4 programs call them.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "shared/win/unique_module.h"
#include "tests/support/http_stub.h"
#include "tests/support/temp_folder.h"
#include "tools/terminal/terminal.h"

namespace panels_test {

using DisplayBrowserFn = int __stdcall(HWND, int, const char*, int, int, const char*);
using DisplayBrowserWFn = int __stdcall(HWND, int, const wchar_t*, int, int, const wchar_t*);
using DisplayBrowser2Fn = int __stdcall(HWND, int, const char*, int, int, const char*, int, int,
                                        int, int, int);
using RemoveBrowserFn = int __stdcall(HWND);
using SetQueueFn = int __stdcall(HWND, const char*);
using GetQueueFn = const char* __stdcall(HWND);
using SetPropertyFn = int __stdcall(HWND, const char*, const char*);
using GetPropertyFn = const char* __stdcall(HWND, const char*);

// The panel server's answers: id 77 and 4856 pass, 78 is answered with
// another number, 79 drops the connection.
inline constexpr int kServedPanel = 77;
inline constexpr int kWrongAnswerPanel = 78;
inline constexpr int kDroppedPanel = 79;

// A copy of Halden.dll in a folder of its own with a settings file.
class HaldenCopy {
  public:
    explicit HaldenCopy(const std::wstring& panelHost);
    HMODULE module() const { return module_.get(); }
    template <typename Signature>
    Signature* Export(const char* name) const {
        return reinterpret_cast<Signature*>(
            reinterpret_cast<void*>(::GetProcAddress(module_.get(), name)));
    }

  private:
    test_support::TempFolder folder_;
    shared::win::UniqueModule module_;
};

struct PanelWorld {
    PanelWorld();
    test_support::HttpStub stub;
    HaldenCopy halden;
    standin::Terminal terminal;
    DisplayBrowserFn* displayBrowser;
    DisplayBrowserWFn* displayBrowserW;
    DisplayBrowser2Fn* displayBrowser2;
    RemoveBrowserFn* removeBrowser;
    SetQueueFn* setQueue1;
    GetQueueFn* getQueue1;
    SetPropertyFn* setProperty;
    GetPropertyFn* getProperty;

    std::string PageBase() const;                    // "http://127.0.0.1:<port>/Halden.aspx?"
    std::vector<std::string> CheckRequests() const;  // targets of /CheckHalden.aspx requests
};

// Made on first use and kept for the program's life.
PanelWorld& World();

// Waits for `condition` until the deadline; true when it held.
bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = 15000);

HANDLE Property(HWND window, const char* name);
std::wstring StoredTitle(HWND window);
std::wstring ClassOf(HWND window);
RECT RectInParent(HWND window);

// override.ini in the terminal folder (the test program's folder) for the
// length of a test.
class OverrideFile {
  public:
    OverrideFile(const std::string& server, long long timeLimit);
    ~OverrideFile();
    OverrideFile(const OverrideFile&) = delete;
    OverrideFile& operator=(const OverrideFile&) = delete;

  private:
    std::wstring path_;
};

}  // namespace panels_test
