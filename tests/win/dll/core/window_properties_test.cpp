// Window property conventions: one property whatever the case or width of its
// name, 0 reads as absent, clearing keeps the entry at 0.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>

#include "dll/adverts/property_names.h"
#include "dll/charts/property_names.h"
#include "dll/core/property_names.h"
#include "dll/core/win/window_properties.h"
#include "dll/panels/property_names.h"
#include "tests/win/dll/core/subclass_fixture.h"

namespace {

using core_test::SubclassFixture;
using WindowProperties = SubclassFixture;

struct NameCase {
    const char* narrow;
    const wchar_t* wide;
};

TEST_F(WindowProperties, NarrowAndWideNamesOfAnyCaseAreOneProperty) {
    const NameCase cases[] = {
        {halden::property::kSMode, L"smode"},
        {halden::property::kOldParent, L"OLDPARENT"},
        {halden::property::kInDragCursorY, L"InDrag-CursorY"},
        {halden::property::kSModeReinstated, L"SMode_Reinstated"},
    };
    std::intptr_t value = 1;
    for (const NameCase& c : cases) {
        ++value;
        ASSERT_TRUE(halden::SetWindowPropertyTo(window, c.narrow, value)) << c.narrow;
        EXPECT_EQ(halden::GetWindowPropertyAs<std::intptr_t>(window, c.wide), value) << c.narrow;
        ASSERT_TRUE(halden::SetWindowPropertyTo(window, c.wide, value + 100)) << c.narrow;
        EXPECT_EQ(halden::GetWindowPropertyAs<std::intptr_t>(window, c.narrow), value + 100)
            << c.narrow;
    }
}

TEST_F(WindowProperties, ClearedAndNeverSetReadTheSame) {
    ASSERT_TRUE(halden::SetWindowPropertyTo(window, halden::property::kBlockAdvert, 1));
    ASSERT_TRUE(halden::ClearWindowProperty(window, halden::property::kBlockAdvert));

    EXPECT_TRUE(HasPropertyNamed(halden::property::kBlockAdvert)) << "cleared, not removed";
    EXPECT_FALSE(HasPropertyNamed(halden::property::kAttached));
    for (const char* name : {halden::property::kBlockAdvert, halden::property::kAttached}) {
        EXPECT_FALSE(halden::HasWindowProperty(window, name)) << name;
        EXPECT_EQ(halden::GetWindowPropertyAs<int>(window, name), 0) << name;
        EXPECT_EQ(halden::GetWindowPropertyAs<HWND>(window, name), nullptr) << name;
    }
}

TEST_F(WindowProperties, TypedValuesRoundTrip) {
    ASSERT_TRUE(halden::SetWindowPropertyTo(window, halden::property::kDetached, -100));
    EXPECT_EQ(halden::GetWindowPropertyAs<int>(window, halden::property::kDetached), -100);

    ASSERT_TRUE(halden::SetWindowPropertyTo(window, halden::property::kDrawingChild, narrowWindow));
    EXPECT_EQ(halden::GetWindowPropertyAs<HWND>(window, halden::property::kDrawingChild),
              narrowWindow);

    static int record = 7;
    ASSERT_TRUE(halden::SetWindowPropertyTo(window, halden::property::kHaldenWindowData, &record));
    EXPECT_EQ(halden::GetWindowPropertyAs<int*>(window, halden::property::kHaldenWindowData),
              &record);
}

}  // namespace
