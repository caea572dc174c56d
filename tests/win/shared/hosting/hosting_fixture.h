// What every hosting test needs: OLE on the test thread, a visible parent
// window, and a message pump that gives up after a time-out.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <ole2.h>

#include <functional>

#include "shared/win/browser_host.h"
#include "shared/win/unique_hwnd.h"

namespace hosting_test {

// Runs the thread's messages until `done` answers true or `milliseconds`
// have passed; the answer of `done` at the end.
inline bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
    const ULONGLONG deadline = ::GetTickCount64() + milliseconds;
    while (!done()) {
        const ULONGLONG now = ::GetTickCount64();
        if (now >= deadline) return done();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now),
                                    QS_ALLINPUT);
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    return true;
}

inline void PumpFor(DWORD milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

inline RECT ClientRectOf(HWND window) {
    RECT area{};
    ::GetClientRect(window, &area);
    return area;
}

inline RECT WindowRectOf(HWND window) {
    RECT area{};
    ::GetWindowRect(window, &area);
    return area;
}

class HostingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
        ASSERT_TRUE(shared::win::RegisterControlHostClass());
        parent_.reset(::CreateWindowExW(0, L"STATIC", L"hosting test",
                                        WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 50, 50,
                                        640, 480, nullptr, nullptr, nullptr, nullptr));
        ASSERT_TRUE(parent_);
    }
    void TearDown() override {
        parent_.reset();
        PumpFor(50);
        ::OleUninitialize();
    }

    // A host window of the host class, child of the parent, made from `name`.
    HWND CreateHost(const wchar_t* name, int width = 400, int height = 300) {
        return ::CreateWindowExW(0, shared::win::kControlHostClass, name,
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, width, height,
                                 parent_.get(), reinterpret_cast<HMENU>(1005),
                                 shared::win::HostModule(), nullptr);
    }

    shared::win::UniqueHwnd parent_;
};

}  // namespace hosting_test
