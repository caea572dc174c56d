// Pinning keeps a library mapped after its loader let go of it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "dll/core/win/library_pin.h"
#include "tests/support/halden_library.h"

namespace {

std::wstring ProbePath() {
    return test_support::BinFolder() + L"core_pin_probe.dll";
}

TEST(LibraryPin, WithoutAModuleNothingIsPinned) {
    halden::SetThisModule(nullptr);
    EXPECT_FALSE(halden::PinLibrary());
    EXPECT_FALSE(halden::IsLibraryPinned());
}

TEST(LibraryPin, KeepsTheLibraryAfterItsLastRelease) {
    // Precondition: the probe really goes away when released.
    HMODULE probe = ::LoadLibraryW(ProbePath().c_str());
    ASSERT_NE(probe, nullptr);
    ::FreeLibrary(probe);
    ASSERT_EQ(::GetModuleHandleW(L"core_pin_probe.dll"), nullptr);

    probe = ::LoadLibraryW(ProbePath().c_str());
    ASSERT_NE(probe, nullptr);
    halden::SetThisModule(probe);
    EXPECT_TRUE(halden::PinLibrary());
    EXPECT_TRUE(halden::IsLibraryPinned());
    EXPECT_TRUE(halden::PinLibrary()) << "a second pin must still report the library pinned";
    ::FreeLibrary(probe);
    EXPECT_EQ(::GetModuleHandleW(L"core_pin_probe.dll"), probe);

    // The second pin took no reference of its own: one more release unloads.
    ::FreeLibrary(probe);
    EXPECT_EQ(::GetModuleHandleW(L"core_pin_probe.dll"), nullptr);
    halden::SetThisModule(nullptr);
}

TEST(LibraryPin, PinnedForTheProcessLifetimeSurvivesEveryRelease) {
    HMODULE probe = ::LoadLibraryW(ProbePath().c_str());
    ASSERT_NE(probe, nullptr);
    ASSERT_TRUE(halden::PinModuleForProcessLifetime(probe));
    for (int i = 0; i < 3; ++i) ::FreeLibrary(probe);
    EXPECT_EQ(::GetModuleHandleW(L"core_pin_probe.dll"), probe);
}

}  // namespace
