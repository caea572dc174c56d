// RestartPrompt shows an ownerless message box with the caller's texts and
// style and returns the pressed button; a watcher thread answers it.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "tests/support/halden_library.h"

namespace {

using RestartPromptFn = int __stdcall(const char*, const char*, int);

struct SeenBox {
    std::wstring caption;
    std::wstring text;
    HWND owner = nullptr;
    bool found = false;
};

struct DialogSearch {
    const wchar_t* caption;
    HWND found;
};

BOOL CALLBACK TakeOwnDialog(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<DialogSearch*>(context);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    wchar_t className[32] = {};
    ::GetClassNameW(window, className, 32);
    wchar_t title[256] = {};
    ::GetWindowTextW(window, title, 256);
    if (process == ::GetCurrentProcessId() && std::wstring(className) == L"#32770" &&
        std::wstring(title) == search->caption) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindOwnDialog(const wchar_t* caption) {
    DialogSearch search{caption, nullptr};
    ::EnumWindows(TakeOwnDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Waits up to ten seconds for the box and presses `button`.
std::thread Answer(const wchar_t* caption, int button, SeenBox& seen) {
    return std::thread([=, &seen] {
        for (int i = 0; i < 200; ++i) {
            if (HWND box = FindOwnDialog(caption)) {
                wchar_t text[256] = {};
                ::GetDlgItemTextW(box, 0xFFFF, text, 256);
                seen = {caption, text, ::GetWindow(box, GW_OWNER), true};
                ::PostMessageW(box, WM_COMMAND, button, 0);
                return;
            }
            ::Sleep(50);
        }
    });
}

TEST(RestartPrompt, ShowsTheTextsAndReturnsThePressedButton) {
    if (::GetACP() != 1252) GTEST_SKIP() << "texts below are in the Western code page";
    test_support::HaldenLibrary halden;
    auto prompt = halden.Export<RestartPromptFn>("RestartPrompt");
    struct Case {
        const char* caption;
        const wchar_t* wideCaption;
        int type;
        int button;
    };
    const Case cases[] = {
        {"Restart needed", L"Restart needed", MB_YESNO | MB_ICONQUESTION, IDNO},
        {"Gr\xfc\xdf"
         "e",
         L"Gr\u00fc\u00dfe", MB_OKCANCEL, IDCANCEL},
        {"Just OK", L"Just OK", MB_OK, IDOK},
    };
    for (const Case& c : cases) {
        SeenBox seen;
        std::thread watcher = Answer(c.wideCaption, c.button, seen);
        int result = prompt("Bitte neu starten: \xe4\xf6\xfc", c.caption, c.type);
        watcher.join();
        ASSERT_TRUE(seen.found) << c.caption;
        EXPECT_EQ(result, c.button);
        EXPECT_EQ(seen.text, L"Bitte neu starten: \u00e4\u00f6\u00fc");
        EXPECT_EQ(seen.owner, nullptr);
    }
}

}  // namespace
