// The page object's side of the panel exchange, with the page object and the
// exports linked in: the page's property members and chart values on a chart
// of their own, and a panel that closes while MQL4 threads are exchanging
// text with its page.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "dll/core/win/server_module.h"
#include "dll/script/win/page_object_property.h"
#include "dll/script/win/wbcustomizer.h"
#include "shared/win/text.h"
#include "shared/win/unique_bstr.h"
#include "shared/win/unique_hwnd.h"

extern "C" {
int __stdcall SetQueue1W(HWND, const wchar_t*);
const wchar_t* __stdcall GetQueue2W(HWND);
int __stdcall SetPropertyW(HWND, const wchar_t*, const wchar_t*);
const wchar_t* __stdcall GetPropertyW(HWND, const wchar_t*);
}

namespace {

using halden::script::CWBCustomizer;
using shared::win::MakeBstr;
using shared::win::UniqueBstr;
using shared::win::UniqueHwnd;
using shared::win::ViewOf;

const std::wstring kWorld = L"\u00e9\u65e5\u672c\u20ac\U0001F600";

// A text as it comes out of the wide queue exports: its UTF-8 bytes read as
// ANSI (they are the narrow exports behind a UTF-8 conversion).
std::wstring ThroughWideQueue(const std::wstring& text) {
    return shared::win::AnsiToWide(shared::win::WideToUtf8(text));
}

class PanelPage : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(frame_ && chart_);
        ::SetPropW(chart_.get(), L"NewsWindowProcessed", reinterpret_cast<HANDLE>(1));
        page_->SetWindows({frame_.get(), chart_.get(), nullptr});
    }
    long LiveObjects() const { return halden::ComModule::Instance().LockCount() - baseline_; }

    std::wstring PageGet(const std::wstring& name) {
        UniqueBstr text;
        UniqueBstr bstrName = MakeBstr(name);
        BSTR out = nullptr;
        EXPECT_EQ(page_->GetProperty(bstrName.get(), &out), S_OK);
        text.reset(out);
        EXPECT_NE(out, nullptr);
        return std::wstring(ViewOf(text.get()));
    }
    void PageSet(const std::wstring& name, const std::wstring& value) {
        EXPECT_EQ(page_->SetProperty(MakeBstr(name).get(), MakeBstr(value).get()), S_OK);
    }
    std::wstring ProgramGet(const std::wstring& name) {
        std::wstring text;
        std::thread([&] { text = GetPropertyW(chart_.get(), name.c_str()); }).join();
        return text;
    }

    long baseline_ = halden::ComModule::Instance().LockCount();
    UniqueHwnd frame_{::CreateWindowExW(0, L"STATIC", L"frame", WS_OVERLAPPED, 0, 0, 100, 100,
                                        nullptr, nullptr, nullptr, nullptr)};
    UniqueHwnd chart_{::CreateWindowExW(0, L"STATIC", L"chart", WS_CHILD, 0, 0, 50, 50,
                                        frame_.get(), nullptr, nullptr, nullptr)};
    shared::win::ComPtr<CWBCustomizer> page_ = CWBCustomizer::Create();
};

// The page's members and the exports address one store: the frame window of
// the page's chart.
TEST_F(PanelPage, PageAndProgramShareTheChartsEntries) {
    PageSet(L"WindowDimensions", L"300|200");
    EXPECT_EQ(ProgramGet(L"windowdimensions"), L"300|200");
    std::thread([&] {
        EXPECT_EQ(SetPropertyW(chart_.get(), L"ClickData", kWorld.c_str()), 1);
    }).join();
    EXPECT_EQ(PageGet(L"CLICKDATA"), kWorld);

    PageSet(L"FocusHandler", L"planted");
    PageSet(L"OldWndProc", L"planted");
    EXPECT_EQ(::GetPropW(frame_.get(), L"FocusHandler"), nullptr);
    EXPECT_EQ(PageGet(L"FocusHandler"), L"");

    PageSet(L"ClickData", L"");
    EXPECT_EQ(::GetPropW(frame_.get(), L"ClickData"), nullptr);
    EXPECT_EQ(ProgramGet(L"ClickData"), L"");
}

TEST_F(PanelPage, PageWhoseFrameIsGoneReadsEmptyAndStoresNothing) {
    PageSet(L"Kept", L"value");
    HWND gone = ::CreateWindowExW(0, L"STATIC", L"gone", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                                  nullptr, nullptr, nullptr);
    ::DestroyWindow(gone);
    page_->SetWindows({gone, chart_.get(), nullptr});
    EXPECT_EQ(PageGet(L"Kept"), L"");
    PageSet(L"Other", L"value");
    EXPECT_EQ(ProgramGet(L"Other"), L"");
}

TEST_F(PanelPage, ChartNumericValues) {
    struct Case {
        double value;
        LONG_PTR stored;
    };
    const Case cases[] = {
        {1.2345, 123},
        {-0.019, -1},  // -1.9 toward zero
        {-0.004, 0},
        {-1.5, -150},
        {0.0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e300, std::numeric_limits<LONG>::max()},
        {-1e300, std::numeric_limits<LONG>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ::SetPropW(chart_.get(), L"Lots", reinterpret_cast<HANDLE>(7));
        EXPECT_EQ(page_->PassChartNumericValue(MakeBstr(L"Lots").get(), c.value), S_OK);
        EXPECT_EQ(reinterpret_cast<LONG_PTR>(::GetPropW(chart_.get(), L"Lots")), c.stored);
    }
    // Not on the frame window, and not under Halden's own names.
    EXPECT_EQ(::GetPropW(frame_.get(), L"Lots"), nullptr);
    const HANDLE saved = ::GetPropW(chart_.get(), L"OldWndProc");
    EXPECT_EQ(page_->PassChartNumericValue(MakeBstr(L"OldWndProc").get(), 5.0), S_OK);
    EXPECT_EQ(page_->PassChartNumericValue(MakeBstr(L"newswindowprocessed").get(), 0.0), S_OK);
    EXPECT_EQ(::GetPropW(chart_.get(), L"OldWndProc"), saved);
    EXPECT_EQ(::GetPropW(chart_.get(), L"NewsWindowProcessed"), reinterpret_cast<HANDLE>(1));
}

// Several MQL4 threads exchange text with the page while the panel closes
// on its own thread: the page object lives until the last call lets go of
// it, every text the page appended reaches exactly one program or stays in
// the queue, and no text arrives cut or mixed with another.
TEST_F(PanelPage, PanelClosesWhileProgramsExchangeText) {
    constexpr int kPrograms = 4;
    constexpr int kPageTexts = 4000;
    HWND chart = chart_.get();
    ASSERT_TRUE(halden::script::StorePageObject(frame_.get(), page_));

    std::atomic<bool> stop{false};
    std::atomic<int> badResults{0};
    std::vector<std::wstring> received(kPrograms);
    std::vector<std::set<std::wstring>> sent(kPrograms);
    std::vector<std::thread> programs;
    for (int k = 0; k < kPrograms; ++k) {
        programs.emplace_back([&, k] {
            const std::wstring ownName = L"exchtest_stress" + std::to_wstring(k);
            for (int i = 0; !stop; ++i) {
                const std::wstring text =
                    L"p" + std::to_wstring(k) + L"#" + std::to_wstring(i) + kWorld;
                sent[k].insert(ThroughWideQueue(text));  // as the page sees it
                const int stored = SetQueue1W(chart, text.c_str());
                if (stored != 1 && stored != 2) ++badResults;
                received[k] += GetQueue2W(chart);
                if (SetPropertyW(chart, ownName.c_str(), text.c_str()) != 1) ++badResults;
                if (GetPropertyW(chart, ownName.c_str()) != text) ++badResults;
            }
        });
    }

    const std::wstring world = ThroughWideQueue(kWorld);
    std::wstring leftover;
    std::vector<std::wstring> pageReceived;
    std::thread panel([&, page = std::move(page_)]() mutable {
        for (int n = 0; n < kPageTexts; ++n) {
            page->AddToQueue2(MakeBstr(L"m" + std::to_wstring(n) + kWorld + L";").get());
            BSTR taken = nullptr;
            page->get_GetAndClearQueue1(&taken);
            UniqueBstr owned(taken);
            if (::SysStringLen(taken)) pageReceived.emplace_back(ViewOf(taken));
        }
        // The panel closes: the property goes, then the page's own reference.
        auto property = halden::script::TakePageObject(frame_.get());
        leftover = ThroughWideQueue(page->Queues().Take(halden::script::PageQueue::kSecond));
        property.reset();
        page.reset();
    });
    panel.join();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // calls after the close
    stop = true;
    for (auto& program : programs) program.join();

    EXPECT_EQ(badResults, 0);
    EXPECT_EQ(LiveObjects(), 0);

    // Whole texts, each once, in the order the page appended them.
    std::vector<bool> seen(kPageTexts, false);
    auto account = [&](const std::wstring& chunk) {
        int previous = -1;
        std::size_t start = 0;
        while (start < chunk.size()) {
            std::size_t end = chunk.find(L';', start);
            ASSERT_NE(end, std::wstring::npos) << "a cut text";
            const std::wstring text = chunk.substr(start, end - start);
            ASSERT_EQ(text.substr(0, 1), L"m");
            ASSERT_GE(text.size(), 1 + world.size());
            ASSERT_EQ(text.substr(text.size() - world.size()), world);
            const int n = std::stoi(text.substr(1, text.size() - 1 - world.size()));
            ASSERT_TRUE(n >= 0 && n < kPageTexts);
            EXPECT_FALSE(seen[n]) << n;
            EXPECT_GT(n, previous);
            seen[n] = true;
            previous = n;
            start = end + 1;
        }
    };
    for (const auto& chunk : received) account(chunk);
    account(leftover);
    for (int n = 0; n < kPageTexts; ++n) EXPECT_TRUE(seen[n]) << "lost " << n;

    // Every text the page took is one a program sent, whole.
    for (const auto& text : pageReceived) {
        ASSERT_EQ(text[0], L'p');
        const int k = text[1] - L'0';
        ASSERT_TRUE(k >= 0 && k < kPrograms) << "mangled";
        EXPECT_EQ(sent[k].count(text), 1u) << "mangled";
    }
}

}  // namespace
