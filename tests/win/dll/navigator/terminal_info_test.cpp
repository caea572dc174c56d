// Terminal info labels through Halden.dll, in the stand-in terminal's info
// pane. Each test is a process of its own: one label per process.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "shared/win/text.h"
#include "tests/support/halden_library.h"
#include "tests/win/dll/navigator/navigator_fixture.h"

namespace {

using namespace navigator_test;
using DisplayTerminalInfo = int __stdcall(HWND, const char*, int, int);
using DisplayTerminalInfo2 = int __stdcall(HWND, const char*, int, int, const char*);
using DisplayTerminalInfo3 = int __stdcall(HWND, const char*, int, int, const char*, int);

class TerminalInfo : public ::testing::Test {
  protected:
    standin::Terminal terminal{TerminalShown()};
    test_support::HaldenLibrary halden;
    HWND main = terminal.windows().main;
    HWND pane = terminal.windows().infoPane;

    std::vector<HWND> Labels() const {
        std::vector<HWND> labels;
        for (HWND child = ::GetWindow(pane, GW_CHILD); child;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            labels.push_back(child);
        }
        return labels;
    }
    HWND WaitForLabel() const {
        HWND label = nullptr;
        WaitUntil([&] {
            auto labels = Labels();
            if (labels.empty()) return false;
            label = labels.front();
            return true;
        });
        return label;
    }
    static std::wstring Text(HWND window) {
        wchar_t text[256] = {};
        ::InternalGetWindowText(window, text, 256);
        return text;
    }
    static std::wstring ClassOf(HWND window) {
        wchar_t name[64] = {};
        ::GetClassNameW(window, name, 64);
        return name;
    }
    // What the label procedure answers, on the label's own thread.
    LRESULT SendOnUiThread(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        LRESULT result = 0;
        terminal.RunOnUiThread([&] { result = ::SendMessageW(window, message, wParam, lParam); });
        return result;
    }
};

TEST_F(TerminalInfo, PlainLabelInTheInfoPane) {
    auto* show = halden.Export<DisplayTerminalInfo>("DisplayTerminalInfo");
    EXPECT_EQ(show(main, "Konto \xC3\xBC verbunden", 40, 180), 1);
    HWND label = WaitForLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(::lstrcmpiW(ClassOf(label).c_str(), L"Static"), 0);
    EXPECT_EQ(::GetDlgCtrlID(label), 98542);
    EXPECT_EQ(Text(label), L"Konto \u00fc verbunden");
    LONG style = ::GetWindowLongW(label, GWL_STYLE);
    EXPECT_TRUE(style & WS_VISIBLE);
    EXPECT_FALSE(style & SS_NOTIFY);
    RECT rect{};
    ::GetWindowRect(label, &rect);
    ::MapWindowPoints(nullptr, pane, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, 40);
    EXPECT_EQ(rect.top, 3);
    EXPECT_EQ(rect.right - rect.left, 180);
    EXPECT_EQ(rect.bottom - rect.top, 15);
    EXPECT_EQ(::GetWindow(pane, GW_CHILD), label) << "not first in its parent's order";

    auto font = reinterpret_cast<HFONT>(SendOnUiThread(label, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW logFont{};
    ASSERT_TRUE(::GetObjectW(font, sizeof logFont, &logFont));
    EXPECT_STREQ(logFont.lfFaceName, L"Arial");
    HDC screen = ::GetDC(nullptr);
    int pixelsPerInch = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    EXPECT_EQ(logFont.lfHeight, -::MulDiv(8, pixelsPerInch, 72));
    EXPECT_EQ(logFont.lfCharSet, ANSI_CHARSET);
    EXPECT_FALSE(logFont.lfItalic || logFont.lfUnderline || logFont.lfStrikeOut);
    // A plain label has none of the linked label's parts, and a click on it
    // is the system class's alone.
    EXPECT_EQ(::GetPropA(label, "OldTTWndProc"), nullptr);
    EXPECT_EQ(::GetPropA(label, "ClickUrl"), nullptr);
    terminal.RunOnUiThread([&] { ::SendMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(3, 3)); });
    EXPECT_EQ(::GetPropA(label, "LastClick"), nullptr);
}

TEST_F(TerminalInfo, OneLabelPerProcess) {
    auto* show = halden.Export<DisplayTerminalInfo>("DisplayTerminalInfo");
    auto* linked = halden.Export<DisplayTerminalInfo3>("DisplayTerminalInfo3");
    ASSERT_EQ(show(nullptr, "First", 10, 100), 1);
    HWND label = WaitForLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(show(main, "Second", 200, 50), 1);
    EXPECT_EQ(linked(main, "Third", 300, 50, "https://example.test", 0x0000ff), 1);
    ::Sleep(300);  // a second label would have been made by now
    EXPECT_EQ(Labels(), std::vector<HWND>{label});
    EXPECT_EQ(Text(label), L"First");
    // Not even once the first has gone.
    terminal.RunOnUiThread([&] { ::DestroyWindow(label); });
    EXPECT_EQ(show(main, "Fourth", 10, 100), 1);
    ::Sleep(300);
    EXPECT_TRUE(Labels().empty());
}

TEST_F(TerminalInfo, LinkedLabelsKeepAddressColourAndProcedure) {
    auto* show2 = halden.Export<DisplayTerminalInfo2>("DisplayTerminalInfo2");
    ASSERT_EQ(show2(main, "Empty address", 5, 120, ""), 1);
    HWND label = WaitForLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(::GetDlgCtrlID(label), 98452);
    EXPECT_TRUE(::GetWindowLongW(label, GWL_STYLE) & SS_NOTIFY);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(::GetPropA(label, "TextColour")), 0xff0000);
    ASSERT_NE(::GetPropA(label, "ClickUrl"), nullptr);
    EXPECT_STREQ(static_cast<const char*>(::GetPropA(label, "ClickUrl")), "");
    EXPECT_NE(::GetPropA(label, "UseFont"), nullptr);
    EXPECT_NE(::GetPropA(label, "OldTTWndProc"), nullptr);
    // A click on a label without an address opens nothing and is not counted.
    terminal.RunOnUiThread([&] { ::SendMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(3, 3)); });
    EXPECT_EQ(::GetPropA(label, "LastClick"), nullptr);
    EXPECT_EQ(SendOnUiThread(label, WM_SETCURSOR, reinterpret_cast<WPARAM>(label),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              TRUE);
}

TEST_F(TerminalInfo, AClickOpensTheAddressWithTheShell) {
    OpenHandler handler(test_support::BinFolder() + L"terminal_info_open.record");
    auto* show3 = halden.Export<DisplayTerminalInfo3>("DisplayTerminalInfo3");
    ASSERT_EQ(show3(main, "Open me", 5, 120, "navtest://example.test/info", 0x008000), 1);
    HWND label = WaitForLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(::GetPropA(label, "TextColour")), 0x008000);
    terminal.RunOnUiThread([&] { ::SendMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(3, 3)); });
    std::vector<std::string> record = handler.WaitForRecord();
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record[0], "navtest://example.test/info");
    EXPECT_NE(::GetPropA(label, "LastClick"), nullptr);
}

TEST(TerminalInfoWithoutPane, RefusedUntilThePaneExists) {
    test_support::HaldenLibrary halden;
    auto* show = halden.Export<DisplayTerminalInfo>("DisplayTerminalInfo");
    // A terminal main window without the info pane (a class of its own: the
    // stand-in registers the terminal's).
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"MetaQuotes::BareTerminal";
    ::RegisterClassW(&windowClass);
    HWND bare = ::CreateWindowExW(0, windowClass.lpszClassName, L"1: Bare", WS_OVERLAPPEDWINDOW, 0,
                                  0, 100, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(show(bare, "Early", 10, 100), 0);
    EXPECT_EQ(show(reinterpret_cast<HWND>(0x7fff0), "Nowhere", 10, 100), 0);
    ::DestroyWindow(bare);
    ::UnregisterClassW(windowClass.lpszClassName, windowClass.hInstance);

    standin::Terminal terminal(TerminalShown());
    EXPECT_EQ(show(terminal.windows().main, "Later", 10, 100), 1);
    HWND pane = terminal.windows().infoPane;
    ASSERT_TRUE(WaitUntil([&] { return ::GetWindow(pane, GW_CHILD) != nullptr; }));
}

}  // namespace
