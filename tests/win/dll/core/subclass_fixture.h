// Windows of the terminal's window thread to subclass from a test's thread.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/win/dll/core/message_recorder.h"
#include "tests/win/dll/core/window_thread.h"

namespace core_test {

class SubclassFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    HWND CreateWideWindow();  // destroyed with the fixture
    void RunOnWindowThread(const std::function<void()>& work) { thread_.Run(work); }
    std::wstring Title() const;
    std::size_t RecordedCount(UINT message) const;
    bool HasPropertyNamed(const char* name) const;  // listed at all, even as 0

    HWND window = nullptr;        // wide class
    HWND narrowWindow = nullptr;  // narrow class

  private:
    WindowThread thread_;
    std::vector<HWND> created_;
};

}  // namespace core_test
