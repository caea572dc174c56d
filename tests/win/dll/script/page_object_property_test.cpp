// The page object kept in hDocHandler: MQL4 threads take references while the
// panel thread drops the property's own.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <thread>

#include "dll/script/property_names.h"
#include "dll/core/win/server_module.h"
#include "dll/script/win/page_object_property.h"
#include "shared/win/unique_hwnd.h"
#include "tests/win/dll/script/page_object.h"

namespace {

using halden::script::AcquirePageObject;
using halden::script::CWBCustomizer;
using halden::script::PageQueue;
using halden::script::StorePageObject;
using halden::script::TakePageObject;

class PageObjectPropertyTest : public ::testing::Test {
  protected:
    long LiveObjects() const { return halden::ComModule::Instance().LockCount() - baseline_; }

    script_tests::Apartment apartment_;
    shared::win::UniqueHwnd frame_{::CreateWindowExW(0, L"STATIC", L"frame", 0, 0, 0, 0, 0,
                                                     HWND_MESSAGE, nullptr, nullptr, nullptr)};
    long baseline_ = halden::ComModule::Instance().LockCount();
};

TEST_F(PageObjectPropertyTest, PropertyHoldsOneReferenceUntilTaken) {
    ASSERT_TRUE(frame_);
    EXPECT_FALSE(AcquirePageObject(frame_.get()));
    EXPECT_FALSE(TakePageObject(frame_.get()));

    auto page = CWBCustomizer::Create();
    CWBCustomizer* raw = page.get();
    ASSERT_TRUE(StorePageObject(frame_.get(), std::move(page)));
    EXPECT_EQ(::GetPropA(frame_.get(), halden::property::kDocHandler), raw);
    EXPECT_EQ(LiveObjects(), 1);

    EXPECT_EQ(AcquirePageObject(frame_.get()).get(), raw);
    EXPECT_EQ(LiveObjects(), 1);  // the property's reference keeps it

    auto taken = TakePageObject(frame_.get());
    EXPECT_EQ(taken.get(), raw);
    EXPECT_EQ(::GetPropA(frame_.get(), halden::property::kDocHandler), nullptr);
    EXPECT_FALSE(AcquirePageObject(frame_.get()));
    taken.reset();
    EXPECT_EQ(LiveObjects(), 0);
}

TEST_F(PageObjectPropertyTest, StoringAgainReleasesTheEarlierObject) {
    ASSERT_TRUE(StorePageObject(frame_.get(), CWBCustomizer::Create()));
    ASSERT_TRUE(StorePageObject(frame_.get(), CWBCustomizer::Create()));
    EXPECT_EQ(LiveObjects(), 1);
    TakePageObject(frame_.get());
    EXPECT_EQ(LiveObjects(), 0);
}

// An MQL4 thread keeps using the queues while the panel drops the object: the
// object lives until the last user lets go.
TEST_F(PageObjectPropertyTest, ObjectOutlivesThePropertyWhileAnotherThreadUsesIt) {
    ASSERT_TRUE(StorePageObject(frame_.get(), CWBCustomizer::Create()));
    std::atomic<int> uses{0};
    std::atomic<bool> stop{false};
    HWND frame = frame_.get();
    std::thread mql([&] {
        while (!stop) {
            if (auto page = AcquirePageObject(frame)) {
                page->Queues().Append(PageQueue::kFirst, L"x");
                ++uses;
            }
        }
    });
    while (uses < 100) std::this_thread::yield();
    auto taken = TakePageObject(frame);
    ASSERT_TRUE(taken);
    taken->AttachBrowser(nullptr);
    taken.reset();
    stop = true;
    mql.join();
    EXPECT_EQ(LiveObjects(), 0);
}

}  // namespace
