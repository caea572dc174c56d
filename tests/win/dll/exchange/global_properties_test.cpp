// The global property store as MQL4 programs reach it (exports of Halden.dll)
// and as pages reach it (the page object's members). Both work on the same
// window properties of the main window.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "dll/exchange/win/global_properties.h"
#include "shared/win/unique_bstr.h"
#include "shared/win/unique_handle.h"
#include "tests/support/halden_library.h"
#include "tests/win/dll/exchange/page_calls.h"
#include "tests/win/dll/exchange/terminal_fixture.h"
#include "tests/win/dll/script/page_object.h"

namespace {

using GPropSetFn = int __stdcall(const wchar_t*, const wchar_t*);
using GPropGetFn = BSTR __stdcall(const wchar_t*);
using GetMT4TopLevelWindowFn = int __stdcall();
using SetQueueFn = int __stdcall(HWND, const char*);
using GetQueueFn = const char* __stdcall(HWND);
using shared::win::UniqueBstr;
using shared::win::UniqueHandle;
using shared::win::ViewOf;

struct PropertySearch {
    const wchar_t* name;
    bool found;
};

BOOL CALLBACK VisitProperty(HWND, LPWSTR listed, HANDLE, ULONG_PTR context) {
    auto* search = reinterpret_cast<PropertySearch*>(context);
    if (!IS_INTRESOURCE(listed) && ::lstrcmpiW(listed, search->name) == 0) search->found = true;
    return TRUE;
}

// Whether the window has a property of that name at all, whatever it holds.
bool HasPropertyNamed(HWND window, const wchar_t* name) {
    PropertySearch search{name, false};
    ::EnumPropsExW(window, VisitProperty, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class GlobalPropertyStore : public ::testing::Test {
  protected:
    int Set(const wchar_t* name, const wchar_t* value) { return set_(name, value); }
    std::wstring Get(const wchar_t* name) {
        UniqueBstr text(get_(name));
        EXPECT_NE(text.get(), nullptr) << "GPropGet must not return null";
        return std::wstring(ViewOf(text.get()));
    }
    int PageSet(const wchar_t* name, const wchar_t* value) {
        return page_.Integer(L"GlobalPropSet", {name, value});
    }
    int PageSetIfBlank(const wchar_t* name, const wchar_t* value) {
        return page_.Integer(L"GlobalPropSetIfBlank", {name, value});
    }
    std::wstring PageGet(const wchar_t* name) { return page_.Text(L"GlobalPropGet", {name}); }

    script_tests::Apartment apartment_;
    test_support::HaldenLibrary halden_;
    GPropSetFn* set_ = halden_.Export<GPropSetFn>("GPropSet");
    GPropGetFn* get_ = halden_.Export<GPropGetFn>("GPropGet");
    exchange_test::PageObject page_{halden_};
};

class WithMainWindow : public GlobalPropertyStore {
  protected:
    HWND mainWindow() const { return terminal_.windows().main; }
    standin::Terminal terminal_{exchange_test::QuietTerminal()};
};

TEST_F(WithMainWindow, EntriesAreBstrPropertiesOfTheMainWindow) {
    ASSERT_EQ(Set(L"Colour", L"blue"), 1);
    auto* stored = static_cast<BSTR>(::GetPropW(mainWindow(), L"Colour"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(ViewOf(stored), L"blue");
    EXPECT_EQ(::SysStringLen(stored), 4u);
    // Window-property rules: case-insensitive, narrow and wide alike.
    EXPECT_EQ(::GetPropA(mainWindow(), "COLOUR"), stored);
    EXPECT_EQ(Get(L"colour"), L"blue");
    EXPECT_EQ(PageGet(L"COLOUR"), L"blue");
}

TEST_F(WithMainWindow, SettingAgainReplacesAndAnEmptyValueClears) {
    ASSERT_EQ(Set(L"Mode", L"first"), 1);
    ASSERT_EQ(PageSet(L"mode", L"second \u00fc\u65e5"), 1);
    EXPECT_EQ(Get(L"Mode"), L"second \u00fc\u65e5");
    ASSERT_EQ(Set(L"Mode", L""), 1);
    EXPECT_EQ(::GetPropW(mainWindow(), L"Mode"), nullptr);
    EXPECT_EQ(Get(L"Mode"), L"");
    EXPECT_EQ(Set(L"Mode", nullptr), 1);  // a null text is an empty one
}

TEST_F(WithMainWindow, NeverSetNameReadsAsEmptyNotNull) {
    EXPECT_EQ(Get(L"NeverSetAnywhere"), L"");
    EXPECT_EQ(PageGet(L"NeverSetAnywhere"), L"");
}

TEST_F(WithMainWindow, RefusedPropertyIsReportedAndKeepsThePreviousValue) {
    // Property names are atoms, which cannot be longer than 255 characters.
    std::wstring tooLong(300, L'n');
    EXPECT_EQ(Set(tooLong.c_str(), L"value"), 0);
    EXPECT_EQ(Get(tooLong.c_str()), L"");
    EXPECT_EQ(PageSetIfBlank(tooLong.c_str(), L"value"), 0);
}

TEST_F(WithMainWindow, OtherPropertiesOfTheMainWindowAreNeitherReadNorReplaced) {
    // What the library and the terminal keep on the main window: window
    // procedures, records, and texts of others.
    UniqueBstr foreignText(::SysAllocString(L"not the store's"));
    const struct {
        const wchar_t* name;
        HANDLE value;
    } foreign[] = {
        {L"OriginalMT4MainWndProc", reinterpret_cast<HANDLE>(&::DefWindowProcW)},
        {L"CustomizationData", reinterpret_cast<HANDLE>(0x10)},
        {L"SomeoneElsesText", foreignText.get()},
    };
    for (const auto& f : foreign) {
        ASSERT_TRUE(::SetPropW(mainWindow(), f.name, f.value));
        EXPECT_EQ(Get(f.name), L"") << f.name;
        EXPECT_EQ(PageGet(f.name), L"");
        EXPECT_EQ(Set(f.name, L"overwrite"), 0);
        EXPECT_EQ(PageSet(f.name, L""), 0);
        EXPECT_EQ(PageSetIfBlank(f.name, L"overwrite"), 0);
        EXPECT_EQ(::GetPropW(mainWindow(), f.name), f.value) << f.name;
        ::RemovePropW(mainWindow(), f.name);
    }
}

// The terminal's window thread may itself be waiting for the program (a
// chart closing while its expert is inside a call), so nothing an MQL4 thread
// calls may need that thread.
TEST_F(WithMainWindow, CallsReturnWhileTheTerminalsWindowThreadIsBusy) {
    auto* topLevel = halden_.Export<GetMT4TopLevelWindowFn>("GetMT4TopLevelWindow");
    auto* setQueue = halden_.Export<SetQueueFn>("SetQueue1");
    auto* getQueue = halden_.Export<GetQueueFn>("GetQueue1");
    const HWND chart = terminal_.chart(0).chart;
    UniqueHandle busy(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    UniqueHandle release(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    UniqueHandle done(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::thread blocker([&] {
        terminal_.RunOnUiThread([&] {
            ::SetEvent(busy.get());
            ::WaitForSingleObject(release.get(), 20000);
        });
    });
    ASSERT_EQ(::WaitForSingleObject(busy.get(), 5000), WAIT_OBJECT_0);

    int stored = -1;
    int main = 0;
    std::wstring text;
    int queued = -1;
    std::string dequeued = "unread";
    std::thread program([&] {
        stored = set_(L"WhileBusy", L"value");
        main = topLevel();
        UniqueBstr read(get_(L"WhileBusy"));
        text = ViewOf(read.get());
        queued = setQueue(chart, "while busy");  // the chart has no panel
        dequeued = getQueue(chart);
        ::SetEvent(done.get());
    });
    bool returned = ::WaitForSingleObject(done.get(), 2000) == WAIT_OBJECT_0;
    // A call stuck on the window thread finishes once it runs again.
    ::SetEvent(release.get());
    blocker.join();
    program.join();
    ASSERT_TRUE(returned) << "a call waited for the terminal's window thread";
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(main, static_cast<int>(reinterpret_cast<INT_PTR>(mainWindow())));
    EXPECT_EQ(text, L"value");
    EXPECT_EQ(queued, 0);
    EXPECT_EQ(dequeued, "");
}

// The library's own names on the main window would be taken for its own
// state (a saved procedure it calls, a record it reads), so neither a page
// nor a program may plant them, in any spelling the system takes as theirs.
TEST_F(WithMainWindow, TheLibrarysOwnNamesAreRefused) {
    const wchar_t* names[] = {L"FocusHandler",      L"oldwndproc",  L"ORIGINALMT4MAINWNDPROC",
                              L"CustomizationData", L"hDocHandler", L"Focu\u017FHandler"};
    for (const wchar_t* name : names) {
        EXPECT_EQ(Set(name, L"planted"), 0) << name;
        EXPECT_EQ(PageSet(name, L"planted"), 0) << name;
        EXPECT_EQ(PageSetIfBlank(name, L"planted"), 0) << name;
        EXPECT_EQ(PageSetIfBlank(name, L""), 0) << name;
        EXPECT_EQ(Set(name, L""), 0) << name;
        EXPECT_EQ(::GetPropW(mainWindow(), name), nullptr) << name;
        EXPECT_EQ(Get(name), L"") << name;
    }
    EXPECT_EQ(Set(L"GlobalSetting_Language", L"de"), 1) << "the store's own name is for pages";
    EXPECT_EQ(Set(L"GlobalSetting_Language", L""), 1);
}

// Names are atoms of the desktop's table, shared with every program on it:
// what the store clears it removes, and it holds a bounded number of names.
TEST_F(WithMainWindow, ClearedEntriesLeaveNoPropertyBehind) {
    auto hasProperty = [&](const wchar_t* name) { return HasPropertyNamed(mainWindow(), name); };
    ASSERT_EQ(Set(L"Passing", L"value"), 1);
    ASSERT_TRUE(hasProperty(L"Passing"));
    ASSERT_EQ(PageSet(L"passing", L""), 1);
    EXPECT_FALSE(hasProperty(L"Passing"));
    EXPECT_EQ(Get(L"Passing"), L"");
    EXPECT_EQ(Set(L"NeverThere", L""), 1) << "clearing nothing succeeds";
    EXPECT_FALSE(hasProperty(L"NeverThere"));
    ASSERT_EQ(PageSetIfBlank(L"Passing", L""), 1);
    EXPECT_TRUE(hasProperty(L"Passing")) << "an empty entry is present";
    ASSERT_EQ(Set(L"Passing", L""), 1);
    EXPECT_FALSE(hasProperty(L"Passing"));
}

TEST_F(GlobalPropertyStore, HoldsABoundedNumberOfNames) {
    auto name = [](std::size_t i) { return L"Bounded" + std::to_wstring(i); };
    const std::size_t limit = halden::exchange::kMaxGlobalPropertyNames;
    {
        standin::Terminal terminal(exchange_test::QuietTerminal());
        HWND main = terminal.windows().main;
        for (std::size_t i = 0; i < limit; ++i) ASSERT_EQ(Set(name(i).c_str(), L"v"), 1) << i;
        const std::wstring extra = name(limit);
        EXPECT_EQ(Set(extra.c_str(), L"v"), 0);
        EXPECT_EQ(PageSet(extra.c_str(), L"v"), 0);
        EXPECT_EQ(PageSetIfBlank(extra.c_str(), L"v"), 0);
        EXPECT_EQ(::GetPropW(main, extra.c_str()), nullptr);
        EXPECT_EQ(Set(name(7).c_str(), L"replaced"), 1) << "a name it holds takes a new value";
        EXPECT_EQ(Get(name(7).c_str()), L"replaced");
        ASSERT_EQ(Set(name(3).c_str(), L""), 1);
        EXPECT_EQ(PageSetIfBlank(extra.c_str(), L"v"), 1) << "a cleared name makes room";
        EXPECT_EQ(Set(name(3).c_str(), L"v"), 0);
    }
    // Entries that went with their window hold no names.
    standin::Terminal next(exchange_test::QuietTerminal());
    EXPECT_EQ(Set(L"AfterTheFirstWindow", L"v"), 1);
    EXPECT_EQ(Get(L"AfterTheFirstWindow"), L"v");
}

TEST_F(WithMainWindow, SetIfBlankStoresOnlyIntoMissingOrNullEntries) {
    struct Step {
        const wchar_t* action;  // "set", "blank"
        const wchar_t* value;
        int result;
        const wchar_t* readBack;
    };
    const Step steps[] = {
        {L"blank", L"one", 1, L"one"},      // missing entry
        {L"blank", L"two", 0, L"one"},      // present entry is kept
        {L"set", L"", 1, L""},              // cleared to null...
        {L"blank", L"three", 1, L"three"},  // ...counts as blank
        {L"set", L"", 1, L""},
        {L"blank", L"", 1, L""},  // an empty value makes a present, empty entry
        {L"blank", L"four", 0, L""},
    };
    for (const Step& step : steps) {
        int result = std::wstring_view(step.action) == L"set" ? Set(L"Slot", step.value)
                                                              : PageSetIfBlank(L"Slot", step.value);
        EXPECT_EQ(result, step.result) << step.action << " " << step.value;
        EXPECT_EQ(Get(L"Slot"), step.readBack) << step.action << " " << step.value;
    }
}

TEST_F(WithMainWindow, ConcurrentWritersAndReadersSeeWholeValues) {
    const std::vector<std::wstring> values = {L"alpha", L"beta beta", L"gamma gamma gamma"};
    std::atomic<bool> torn{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                if (t % 2 == 0) {
                    set_(L"Shared", values[(i + t) % values.size()].c_str());
                } else {
                    UniqueBstr text(get_(L"Shared"));
                    std::wstring seen(ViewOf(text.get()));
                    if (!seen.empty() &&
                        std::find(values.begin(), values.end(), seen) == values.end()) {
                        torn = true;
                    }
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_FALSE(torn);
}

TEST_F(GlobalPropertyStore, WithoutAQualifyingMainWindowNothingIsStored) {
    struct Case {
        const wchar_t* className;
        const wchar_t* title;
    };
    const Case cases[] = {
        {exchange_test::kMetaTrader4Class, L""},  // a main window needs a title
        {L"NotTheTerminal", L"12345678: Demo Account"},
    };
    for (const Case& c : cases) {
        exchange_test::TopLevelWindow window(c.className, c.title);
        EXPECT_EQ(Set(L"Orphan", L"value"), 0) << c.className;
        EXPECT_EQ(PageSet(L"Orphan", L"value"), 0);
        EXPECT_EQ(PageSetIfBlank(L"Orphan", L"value"), 0);
        EXPECT_EQ(Get(L"Orphan"), L"");
        EXPECT_EQ(PageGet(L"Orphan"), L"");
        EXPECT_EQ(::GetPropW(window.get(), L"Orphan"), nullptr);
    }
}

TEST_F(GlobalPropertyStore, EntriesGoWithTheMainWindow) {
    {
        standin::Terminal first(exchange_test::QuietTerminal());
        ASSERT_EQ(Set(L"Session", L"old"), 1);
    }
    EXPECT_EQ(Get(L"Session"), L"");
    standin::Terminal second(exchange_test::QuietTerminal());
    EXPECT_EQ(Get(L"Session"), L"");
}

TEST_F(GlobalPropertyStore, AMainWindowOfThisThreadServesAsWell) {
    exchange_test::TerminalMainWindow main;
    ASSERT_EQ(Set(L"Here", L"value"), 1);
    EXPECT_EQ(Get(L"Here"), L"value");
}

}  // namespace
