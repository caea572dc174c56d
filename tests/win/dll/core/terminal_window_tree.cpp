#include "tests/win/dll/core/terminal_window_tree.h"

#include <stdexcept>

namespace core_test {
namespace {

HINSTANCE Instance() {
    return ::GetModuleHandleW(nullptr);
}

// Procedures of the test's own, as the terminal's classes have: the system's
// default procedures exist in both character sets, which hides whether a
// replaced procedure was put back in the right one.
LRESULT CALLBACK WideProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK NarrowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK MdiChildProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefMDIChildProcW(window, message, wParam, lParam);
}

void RegisterWideClass(const std::wstring& name, WNDPROC procedure = WideProcedure) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = Instance();
    windowClass.lpszClassName = name.c_str();
    ::RegisterClassW(&windowClass);  // registering again fails harmlessly
}

HWND Child(HWND parent, const wchar_t* className, int id, bool visible = true,
           const wchar_t* title = L"") {
    DWORD style = WS_CHILD | (visible ? WS_VISIBLE : 0);
    HWND window =
        ::CreateWindowExW(0, className, title, style, 0, 0, 100, 100, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr);
    if (!window) throw std::runtime_error("child window not created");
    return window;
}

}  // namespace

HWND CreateTopLevelWindow(const std::wstring& className, const std::wstring& title) {
    RegisterWideClass(className);
    HWND window = ::CreateWindowExW(0, className.c_str(), title.c_str(), WS_OVERLAPPEDWINDOW, 0, 0,
                                    400, 300, nullptr, nullptr, Instance(), nullptr);
    if (!window) throw std::runtime_error("top-level window not created");
    return window;
}

HWND CreateNarrowClassWindow(const char* className) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = NarrowProcedure;
    windowClass.hInstance = Instance();
    windowClass.lpszClassName = className;
    ::RegisterClassA(&windowClass);
    HWND window = ::CreateWindowExA(0, className, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                    nullptr, Instance(), nullptr);
    if (!window) throw std::runtime_error("narrow window not created");
    return window;
}

TerminalWindowTree::TerminalWindowTree(const TerminalTreeOptions& options) {
    RegisterWideClass(L"CoreTestPane");
    RegisterWideClass(L"MDIClientFrame");
    RegisterWideClass(L"CoreTestChartFrame", MdiChildProcedure);
    RegisterWideClass(L"CoreTestChart");

    main = CreateTopLevelWindow(options.mainClass, options.mainTitle);

    // Docked bars come before the MDI client, as in the terminal.
    HWND marketWatchDock = Child(main, L"CoreTestPane", 59420);
    if (options.marketWatchFloats) {
        marketWatchHost = CreateTopLevelWindow(L"CoreTestFloatingBar", L"Market Watch");
        marketWatchDock = Child(marketWatchHost, L"CoreTestPane", 59423);
    }
    marketWatch = Child(marketWatchDock, L"CoreTestPane", options.marketWatchId);
    marketWatchList = Child(marketWatch, L"CoreTestPane", 35441);

    HWND testerDock = Child(main, L"CoreTestPane", 59422);
    HWND tester = Child(testerDock, L"CoreTestPane", 83);
    HWND testerPanel = Child(tester, L"CoreTestPane", 33215);
    testerPauseButton = Child(testerPanel, L"BUTTON", 1402, true, L">");

    decoyMdiClass = Child(main, L"MDIClientFrame", 1);
    CLIENTCREATESTRUCT client{nullptr, 0xFF00};
    mdiClient = ::CreateWindowExW(0, L"MDICLIENT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, main,
                                  nullptr, Instance(), &client);
    if (!mdiClient) throw std::runtime_error("MDI client not created");

    chartFrame = ::CreateWindowExW(WS_EX_MDICHILD, L"CoreTestChartFrame", L"EURUSD,H1",
                                   WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0, 0, 200, 150,
                                   mdiClient, nullptr, Instance(), nullptr);
    if (!chartFrame) throw std::runtime_error("chart frame not created");
    chart = Child(chartFrame, L"CoreTestChart", 59648);
    hiddenEdit = Child(chart, L"Edit", 1, false);
    HWND holder = Child(chart, L"CoreTestPane", 2);
    quickNavigationBox = Child(holder, L"EDIT", 3);
}

TerminalWindowTree::~TerminalWindowTree() {
    if (marketWatchHost) ::DestroyWindow(marketWatchHost);
    if (main) ::DestroyWindow(main);
}

}  // namespace core_test

namespace core_test {

TerminalOnWindowThread::TerminalOnWindowThread(const TerminalTreeOptions& options) {
    thread.Run([&] { tree_ = std::make_unique<TerminalWindowTree>(options); });
}

TerminalOnWindowThread::~TerminalOnWindowThread() {
    try {
        thread.Run([&] { tree_.reset(); });
    } catch (...) {
        // The window thread is gone or stuck; its windows go with the process.
    }
}

}  // namespace core_test
