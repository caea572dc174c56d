// The panel queues and the per-panel property store as an MQL4 program
// reaches them (exports of Halden.dll called by name on a thread of its own)
// and as the page's script reaches them (window.external in real JScript, on
// the test's thread, which plays the panel's). The test does what the panel
// does when it is built: marks the chart and puts a page object of
// Halden.dll into the frame's hDocHandler property.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "shared/win/unique_bstr.h"
#include "tests/support/halden_library.h"
#include "tests/win/dll/exchange/terminal_fixture.h"
#include "tests/win/dll/script/page_object.h"
#include "tests/win/dll/script/script_host.h"

namespace {

using SetQueueFn = int __stdcall(HWND, const char*);
using SetQueueWFn = int __stdcall(HWND, const wchar_t*);
using GetQueueFn = const char* __stdcall(HWND);
using GetQueueWFn = const wchar_t* __stdcall(HWND);
using GetQueueBstrFn = BSTR __stdcall(HWND);
using GetQueueFileFn = int __stdcall(HWND, const wchar_t*);
using SetPropertyFn = int __stdcall(HWND, const char*, const char*);
using SetPropertyWFn = int __stdcall(HWND, const wchar_t*, const wchar_t*);
using GetPropertyFn = const char* __stdcall(HWND, const char*);
using GetPropertyWFn = const wchar_t* __stdcall(HWND, const wchar_t*);
using GetPropertyBstrFn = BSTR __stdcall(HWND, const wchar_t*);
using GetPropertyFileFn = int __stdcall(HWND, const char*, const char*);
using GetPropertyWFileFn = int __stdcall(HWND, const wchar_t*, const wchar_t*);

using script_tests::ScriptValue;
using shared::win::UniqueBstr;
using shared::win::ViewOf;

// Non-ASCII text of several scripts and a character outside the BMP.
const std::wstring kWorld = L"caf\u00e9 \u65e5\u672c\u8a9e \u20ac \U0001F600";
const std::string kWorldUtf8 =
    "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e \xe2\x82\xac \xf0\x9f\x98\x80";

std::string Narrow(const std::wstring& text) {
    return {text.begin(), text.end()};
}

std::string Utf8(const std::wstring& wide) {
    std::string utf8(wide.size() * 4, '\0');
    int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(),
                                  int(utf8.size()), nullptr, nullptr);
    utf8.resize(n);
    return utf8;
}

std::wstring FromAnsi(const std::string& ansi) {
    std::wstring wide(ansi.size(), L'\0');
    int n = ::MultiByteToWideChar(CP_THREAD_ACP, 0, ansi.data(), int(ansi.size()), wide.data(),
                                  int(wide.size()));
    wide.resize(n);
    return wide;
}

std::string ToAnsi(const std::wstring& wide) {
    std::string ansi(wide.size() * 4, '\0');
    int n = ::WideCharToMultiByte(CP_THREAD_ACP, 0, wide.data(), int(wide.size()), ansi.data(),
                                  int(ansi.size()), nullptr, nullptr);
    ansi.resize(n);
    return ansi;
}

class PanelExchange : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(frame());
        page_->QueryInterface(script_tests::kPageInterface, reinterpret_cast<void**>(&object_));
        ASSERT_NE(object_, nullptr);
    }
    void TearDown() override {
        RemovePanel();
        if (object_) object_->Release();
    }

    HWND chart() const { return terminal_.chart(0).chart; }
    HWND frame() const { return terminal_.chart(0).frame; }

    // What the panel does: the mark on the chart, then the page object.
    void MarkChart() { ::SetPropA(chart(), "NewsWindowProcessed", reinterpret_cast<HANDLE>(1)); }
    void StorePage() {
        object_->AddRef();  // the property's reference
        ::SetPropA(frame(), "hDocHandler", object_);
    }
    void RemovePanel() {
        ::RemovePropA(chart(), "NewsWindowProcessed");
        if (::GetPropA(frame(), "hDocHandler") == object_) {
            ::RemovePropA(frame(), "hDocHandler");
            object_->Release();
        }
    }

    // Runs `body` on a thread of its own, as an MQL4 program's calls run.
    void OnProgramThread(const std::function<void()>& body) { std::thread(body).join(); }

    std::wstring Script(const std::wstring& expression) {
        ScriptValue value;
        HRESULT hr = host_.Evaluate(expression, value);
        EXPECT_EQ(hr, S_OK) << Narrow(expression) << ": " << Narrow(host_.LastError());
        return SUCCEEDED(hr) ? value.Text() : std::wstring();
    }
    void Run(const std::wstring& statements) {
        EXPECT_EQ(host_.Run(statements), S_OK)
            << Narrow(statements) << ": " << Narrow(host_.LastError());
    }
    // A script text literal of `text`, every character escaped.
    static std::wstring Literal(const std::wstring& text) {
        std::wstring literal = L"'";
        for (wchar_t c : text) {
            wchar_t escaped[8];
            swprintf(escaped, 8, L"\\u%04x", unsigned(c));
            literal += escaped;
        }
        return literal + L"'";
    }

    template <typename Fn>
    Fn* Export(const char* name) {
        return halden_.Export<Fn>(name);
    }

    test_support::HaldenLibrary halden_;
    script_tests::Apartment apartment_;
    standin::Terminal terminal_{exchange_test::QuietTerminal()};
    shared::win::ComPtr<IDispatch> page_ =
        script_tests::CreatePageObject<IDispatch>(halden_.module(), IID_IDispatch);
    IUnknown* object_ = nullptr;  // the page object as hDocHandler holds it
    script_tests::ScriptHost host_{page_.get()};
    exchange_test::ConfigFolder config_;
};

// 0 without the mark, 1 while the page object is missing (the text is
// dropped), 2 once it is there; the readers give an empty text, never null.
TEST_F(PanelExchange, QueueResultCodesFollowThePanelsSetUp) {
    auto* set1 = Export<SetQueueFn>("SetQueue1");
    auto* set2W = Export<SetQueueWFn>("SetQueue2W");
    auto* get1 = Export<GetQueueFn>("GetQueue1");
    auto* get2W = Export<GetQueueWFn>("GetQueue2W");
    auto* get2B = Export<GetQueueBstrFn>("GetQueue2BSTR");
    struct Stage {
        const char* name;
        std::function<void()> enter;
        int expected;
    };
    const Stage stages[] = {
        {"no panel", [] {}, 0},
        {"marked, no page object", [&] { MarkChart(); }, 1},
        {"page object", [&] { StorePage(); }, 2},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        stage.enter();
        OnProgramThread([&] {
            EXPECT_EQ(set1(chart(), "one"), stage.expected);
            EXPECT_EQ(set2W(chart(), L"two"), stage.expected);
        });
        if (stage.expected != 2) {
            EXPECT_EQ(Script(L"external.Queue1 + '/' + external.Queue2"), L"/");
            Run(L"external.Queue1 = 'page1'; external.Queue2 = 'page2'");
            OnProgramThread([&] {
                const char* text = get1(chart());
                ASSERT_NE(text, nullptr);
                EXPECT_STREQ(text, "");
                const wchar_t* wide = get2W(chart());
                ASSERT_NE(wide, nullptr);
                EXPECT_STREQ(wide, L"");
                UniqueBstr b(get2B(chart()));
                ASSERT_NE(b.get(), nullptr);
                EXPECT_EQ(ViewOf(b.get()), L"");
            });
            Run(L"external.Queue1 = ''; external.Queue2 = ''");
        } else {
            EXPECT_EQ(Script(L"external.Queue1 + '/' + external.Queue2"), L"one/two");
        }
    }
    // Null handle and text are calls like any other.
    OnProgramThread([&] {
        EXPECT_EQ(set1(nullptr, "x"), 0);
        EXPECT_EQ(set1(chart(), nullptr), 2);
        EXPECT_STREQ(get1(nullptr), "");
    });
    EXPECT_EQ(Script(L"external.Queue1"), L"");
}

TEST_F(PanelExchange, QueuesBetweenProgramAndPage) {
    MarkChart();
    StorePage();
    auto* set1 = Export<SetQueueFn>("SetQueue1");
    auto* get1 = Export<GetQueueFn>("GetQueue1");
    auto* get2 = Export<GetQueueFn>("GetQueue2");

    // Set twice without a read: only the second text.
    OnProgramThread([&] {
        EXPECT_EQ(set1(chart(), "first"), 2);
        EXPECT_EQ(set1(chart(), "second"), 2);
    });
    EXPECT_EQ(Script(L"external.GetAndClearQueue1"), L"second");

    // Appended by the page: both texts, nothing between, then empty.
    Run(L"external.AddToQueue2('alpha|'); external.AddToQueue2('beta')");
    OnProgramThread([&] {
        EXPECT_STREQ(get2(chart()), "alpha|beta");
        EXPECT_STREQ(get2(chart()), "");
    });

    // What the page puts in Queue 1, the program takes out; the queue empties.
    Run(L"external.Queue1 = 'for the program'");
    OnProgramThread([&] { EXPECT_STREQ(get1(chart()), "for the program"); });
    EXPECT_EQ(Script(L"external.Queue1"), L"");
}

// Narrow text goes in as ANSI and comes out as UTF-8; the wide exports are
// the narrow ones behind a UTF-8 conversion, so their text is the UTF-8
// bytes read as ANSI both ways; GetQueue2BSTR decodes the UTF-8.
TEST_F(PanelExchange, QueueTextInEveryDirection) {
    MarkChart();
    StorePage();
    auto* set1 = Export<SetQueueFn>("SetQueue1");
    auto* set1W = Export<SetQueueWFn>("SetQueue1W");
    auto* set2W = Export<SetQueueWFn>("SetQueue2W");
    auto* get1 = Export<GetQueueFn>("GetQueue1");
    auto* get2 = Export<GetQueueFn>("GetQueue2");
    auto* get1W = Export<GetQueueWFn>("GetQueue1W");
    auto* get2W = Export<GetQueueWFn>("GetQueue2W");
    auto* get2B = Export<GetQueueBstrFn>("GetQueue2BSTR");

    std::wstring ansiText;
    OnProgramThread([&] {
        const std::string ansi = ToAnsi(L"caf\u00e9 \u00fc");  // the thread's code page
        ansiText = FromAnsi(ansi);
        EXPECT_EQ(set1(chart(), ansi.c_str()), 2);
    });
    EXPECT_FALSE(ansiText.empty());
    EXPECT_EQ(Script(L"external.GetAndClearQueue1"), ansiText);

    OnProgramThread([&] {
        EXPECT_EQ(set1W(chart(), kWorld.c_str()), 2);
        EXPECT_EQ(set2W(chart(), (kWorld + L"2").c_str()), 2);
    });
    EXPECT_EQ(Script(L"external.Queue1"), FromAnsi(kWorldUtf8));
    EXPECT_EQ(Script(L"external.GetAndClearQueue2"), FromAnsi(kWorldUtf8 + "2"));
    Run(L"external.Queue1 = " + Literal(kWorld));
    OnProgramThread([&] { EXPECT_EQ(std::string(get1(chart())), kWorldUtf8); });

    struct WideReader {
        const char* name;
        std::function<std::wstring()> read;
        std::wstring expected;
    };
    const WideReader readers[] = {
        {"GetQueue1W", [&] { return std::wstring(get1W(chart())); }, FromAnsi(kWorldUtf8)},
        {"GetQueue2W", [&] { return std::wstring(get2W(chart())); }, FromAnsi(kWorldUtf8)},
        {"GetQueue2BSTR",
         [&] {
             UniqueBstr b(get2B(chart()));
             return std::wstring(ViewOf(b.get()));
         },
         kWorld},
    };
    for (const WideReader& reader : readers) {
        SCOPED_TRACE(reader.name);
        Run(L"external.Queue1 = " + Literal(kWorld) + L"; external.Queue2 = " + Literal(kWorld));
        std::wstring text;
        OnProgramThread([&] { text = reader.read(); });
        EXPECT_EQ(text, reader.expected);
    }
    Run(L"external.Queue1 = 'x'; external.Queue2 = 'y'");
    OnProgramThread([&] {
        EXPECT_STREQ(get1(chart()), "x");
        EXPECT_STREQ(get2(chart()), "y");
    });
}

// The page's script and a program work on the queues at the same time: what
// the script appends reaches the program whole and in order, and what the
// program stores reaches the script whole.
TEST_F(PanelExchange, ScriptAndProgramAtTheSameTime) {
    MarkChart();
    StorePage();
    auto* get2W = Export<GetQueueWFn>("GetQueue2W");
    auto* set1W = Export<SetQueueWFn>("SetQueue1W");
    constexpr int kTexts = 2000;
    // What the wide exports make of the text, each way (see above).
    const std::wstring world = FromAnsi(kWorldUtf8);
    std::atomic<bool> scriptDone{false};
    std::wstring received;
    std::thread program([&] {
        for (int i = 0; !scriptDone || i % 8; ++i) {
            received += get2W(chart());
            set1W(chart(), (L"p" + std::to_wstring(i) + kWorld).c_str());
        }
        received += get2W(chart());
    });
    ScriptValue taken;
    HRESULT hr = host_.Evaluate(
        L"(function () { var got = []; for (var i = 0; i < " + std::to_wstring(kTexts) +
            L"; i++) { external.AddToQueue2('m' + i + " + Literal(kWorld) +
            L" + ';'); var t = external.GetAndClearQueue1; if (t) got.push(t); }"
            L" return got.join('\\n'); })()",
        taken);
    scriptDone = true;
    program.join();
    ASSERT_EQ(hr, S_OK) << Narrow(host_.LastError());
    received += FromAnsi(Utf8(Script(L"external.GetAndClearQueue2")));

    std::wstring expected;
    for (int i = 0; i < kTexts; ++i) expected += L"m" + std::to_wstring(i) + world + L";";
    EXPECT_EQ(received, expected);

    const std::wstring got = taken.Text();
    std::size_t start = 0;
    int texts = 0;
    while (start < got.size()) {
        std::size_t end = std::min(got.find(L'\n', start), got.size());
        const std::wstring text = got.substr(start, end - start);
        ASSERT_GT(text.size(), world.size() + 1) << Narrow(text);
        EXPECT_EQ(text[0], L'p');
        EXPECT_EQ(text.substr(text.size() - world.size()), world);
        EXPECT_EQ(text.substr(1, text.size() - 1 - world.size()).find_first_not_of(L"0123456789"),
                  std::wstring::npos);
        ++texts;
        start = end + 1;
    }
    EXPECT_GT(texts, 0);
}

// 2 empty (an existing file untouched), 1 written (UTF-8 bytes only), 0 not
// created: the text then stays queued for the next reader.
TEST_F(PanelExchange, QueueToFile) {
    MarkChart();
    StorePage();
    auto* file1 = Export<GetQueueFileFn>("GetQueue1W_File");
    auto* file2 = Export<GetQueueFileFn>("GetQueue2W_File");
    const std::wstring full = config_.Track(L"config\\exchtest_queue.txt");
    const std::wstring unwritable =
        exchange_test::ConfigFolder::TerminalFolder() + L"config\\no such folder\\q.txt";
    exchange_test::WriteWholeFile(full, "kept");

    OnProgramThread([&] { EXPECT_EQ(file2(chart(), full.c_str()), 2); });
    EXPECT_EQ(exchange_test::ReadWholeFile(full), "kept");

    Run(L"external.Queue2 = " + Literal(kWorld));
    OnProgramThread([&] { EXPECT_EQ(file2(chart(), full.c_str()), 1); });
    EXPECT_EQ(exchange_test::ReadWholeFile(full), kWorldUtf8);
    EXPECT_EQ(Script(L"external.Queue2"), L"");

    Run(L"external.Queue1 = 'undelivered'");
    OnProgramThread([&] { EXPECT_EQ(file1(chart(), unwritable.c_str()), 0); });
    EXPECT_EQ(Script(L"external.Queue1"), L"undelivered");

    RemovePanel();
    OnProgramThread([&] { EXPECT_EQ(file1(chart(), full.c_str()), 2); });
}

class PanelProperties : public PanelExchange {
  protected:
    std::wstring WideEntry(const wchar_t* name) {
        std::wstring text;
        OnProgramThread([&] {
            const wchar_t* got = Export<GetPropertyWFn>("GetPropertyW")(chart(), name);
            ASSERT_NE(got, nullptr);
            text = got;
        });
        return text;
    }
    int SetW(const wchar_t* name, const wchar_t* value) {
        int result = -5;
        OnProgramThread(
            [&] { result = Export<SetPropertyWFn>("SetPropertyW")(chart(), name, value); });
        return result;
    }
    int SetUtf8(const char* name, const char* value) {
        int result = -5;
        OnProgramThread(
            [&] { result = Export<SetPropertyFn>("SetProperty")(chart(), name, value); });
        return result;
    }
};

// The entries are BSTR properties of the chart frame window, reached from
// the chart window; no panel is needed. Narrow values go in as UTF-8 and come
// out as ANSI; wide ones pass as they are.
TEST_F(PanelProperties, EntriesInEveryEncoding) {
    auto* get = Export<GetPropertyFn>("GetProperty");
    auto* getB = Export<GetPropertyBstrFn>("GetPropertyBSTR");

    ASSERT_EQ(SetUtf8("Greeting", kWorldUtf8.c_str()), 1);
    auto* stored = static_cast<BSTR>(::GetPropW(frame(), L"Greeting"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(ViewOf(stored), kWorld);
    EXPECT_EQ(WideEntry(L"GREETING"), kWorld);  // names ignore case

    ASSERT_EQ(SetW(L"greeting", L"caf\u00e9"), 1);
    OnProgramThread([&] {
        EXPECT_EQ(std::string(get(chart(), "greeting")), ToAnsi(L"caf\u00e9"));
        UniqueBstr b(getB(chart(), L"Greeting"));
        EXPECT_EQ(ViewOf(b.get()), L"caf\u00e9");
        EXPECT_STREQ(get(chart(), "NeverSet"), "");
        UniqueBstr none(getB(chart(), L"NeverSet"));
        ASSERT_NE(none.get(), nullptr);
        EXPECT_EQ(ViewOf(none.get()), L"");
    });
    ASSERT_EQ(SetW(kWorld.c_str(), L"named in many scripts"), 1);
    EXPECT_EQ(WideEntry(kWorld.c_str()), L"named in many scripts");

    // An empty value removes the entry and gives its name back.
    ASSERT_EQ(SetW(L"Greeting", L""), 1);
    EXPECT_EQ(::GetPropW(frame(), L"Greeting"), nullptr);
    EXPECT_EQ(WideEntry(L"Greeting"), L"");
    EXPECT_EQ(SetW(L"Greeting", nullptr), 1);
}

TEST_F(PanelProperties, FileHandOverIsReadAndDeleted) {
    const std::wstring handOver = config_.Track(L"config\\exchtest_handover.txt");
    const std::string handOverPath = Narrow(handOver);
    exchange_test::WriteWholeFile(handOver, kWorldUtf8 + std::string("\0tail", 5));

    ASSERT_EQ(SetUtf8("Big", ("!file:" + handOverPath).c_str()), 1);
    EXPECT_EQ(WideEntry(L"Big"), kWorld);  // up to the first zero byte
    EXPECT_EQ(::GetFileAttributesW(handOver.c_str()), INVALID_FILE_ATTRIBUTES);

    // A missing file gives an empty value, and the call still succeeds.
    ASSERT_EQ(SetUtf8("Big", ("!file:" + handOverPath).c_str()), 1);
    EXPECT_EQ(WideEntry(L"Big"), L"");

    // The wide form opens a file named outside the code page.
    const std::wstring wideName = config_.Track(L"config\\exchtest_\u65e5\u672c.txt");
    exchange_test::WriteWholeFile(wideName, "from a wide name");
    ASSERT_EQ(SetW(L"Big", (L"!file:" + wideName).c_str()), 1);
    EXPECT_EQ(WideEntry(L"Big"), L"from a wide name");
    EXPECT_EQ(::GetFileAttributesW(wideName.c_str()), INVALID_FILE_ATTRIBUTES);
}

// The two file exports report the same outcomes with their own codes.
TEST_F(PanelProperties, FileExportsAndTheirCodes) {
    auto* narrowFile = Export<GetPropertyFileFn>("GetProperty_File");
    auto* wideFile = Export<GetPropertyWFileFn>("GetPropertyW_File");
    const std::wstring folder = exchange_test::ConfigFolder::TerminalFolder();
    const std::wstring path = config_.Track(L"config\\exchtest_property.txt");
    const std::wstring bad = folder + L"config\\no such folder\\p.txt";
    exchange_test::WriteWholeFile(path, "kept");

    OnProgramThread([&] {
        EXPECT_EQ(narrowFile(chart(), "Absent", Narrow(path).c_str()), 0);
        EXPECT_EQ(wideFile(chart(), L"Absent", path.c_str()), 2);
    });
    EXPECT_EQ(exchange_test::ReadWholeFile(path), "kept");

    ASSERT_EQ(SetW(L"Report", L"caf\u00e9"), 1);
    OnProgramThread([&] {
        EXPECT_EQ(narrowFile(chart(), "Report", Narrow(bad).c_str()), -1);
        EXPECT_EQ(wideFile(chart(), L"Report", bad.c_str()), 0);
    });
    OnProgramThread([&] { EXPECT_EQ(narrowFile(chart(), "report", Narrow(path).c_str()), 1); });
    EXPECT_EQ(exchange_test::ReadWholeFile(path), ToAnsi(L"caf\u00e9"));
    ASSERT_EQ(SetW(L"Report", L"second"), 1);
    OnProgramThread([&] { EXPECT_EQ(wideFile(chart(), L"REPORT", path.c_str()), 1); });
    EXPECT_EQ(exchange_test::ReadWholeFile(path), "second");
}

// Halden's own property names are not entries, from either side; neither
// is a name the window holds something else under.
TEST_F(PanelProperties, OwnNamesAndForeignValuesAreLeftAlone) {
    const HANDLE saved = ::GetPropA(frame(), "OldWndProc");
    const wchar_t* const reserved[] = {L"OldWndProc",       L"hDocHandler",
                                       L"FocusHandler",     L"OriginalMT4MainWndProc",
                                       L"HaldenWindowData", L"\u0131sHidden"};
    for (const wchar_t* name : reserved) {
        SCOPED_TRACE(Narrow(name));
        EXPECT_EQ(SetW(name, L"planted"), 0);
        EXPECT_EQ(SetUtf8(Utf8(name).c_str(), "planted"), 0);
        EXPECT_EQ(WideEntry(name), L"");
    }
    EXPECT_EQ(::GetPropA(frame(), "OldWndProc"), saved);
    EXPECT_EQ(::GetPropA(frame(), "hDocHandler"), nullptr);

    ::SetPropW(frame(), L"TerminalOwn", reinterpret_cast<HANDLE>(0x1234));
    EXPECT_EQ(SetW(L"TerminalOwn", L"x"), 0);
    EXPECT_EQ(SetW(L"TerminalOwn", L""), 0);
    EXPECT_EQ(WideEntry(L"TerminalOwn"), L"");
    EXPECT_EQ(::GetPropW(frame(), L"TerminalOwn"), reinterpret_cast<HANDLE>(0x1234));
    ::RemovePropW(frame(), L"TerminalOwn");

    EXPECT_EQ(SetW(L"", L"x"), 0);
    EXPECT_EQ(SetW(L"#42", L"x"), 0);
}

// One frame window holds a bounded number of names; changing or removing an
// entry is always possible, and a removed name makes room.
TEST_F(PanelProperties, NamesPerFrameAreBounded) {
    constexpr int kBound = 1024;
    auto name = [](int i) { return L"exchtest_n" + std::to_wstring(i); };
    OnProgramThread([&] {
        auto* set = Export<SetPropertyWFn>("SetPropertyW");
        for (int i = 0; i < kBound; ++i) ASSERT_EQ(set(chart(), name(i).c_str(), L"v"), 1) << i;
        EXPECT_EQ(set(chart(), name(kBound).c_str(), L"v"), 0);
        EXPECT_EQ(set(chart(), name(7).c_str(), L"changed"), 1);
        EXPECT_EQ(set(chart(), name(8).c_str(), L""), 1);
        EXPECT_EQ(set(chart(), name(kBound).c_str(), L"v"), 1);
        for (int i = 0; i <= kBound; ++i) set(chart(), name(i).c_str(), L"");
    });
    for (int i = 0; i <= kBound; ++i) EXPECT_EQ(::GetPropW(frame(), name(i).c_str()), nullptr) << i;
}

// A page object without windows of its own (not built by a panel) has no
// chart: its property members read empty and store nothing.
TEST_F(PanelProperties, PageWithoutChartStoresNothing) {
    Run(L"external.SetProperty('exchtest_page', 'x'); external.PassChartNumericValue('n', 2)");
    EXPECT_EQ(Script(L"external.GetProperty('exchtest_page')"), L"");
    EXPECT_EQ(WideEntry(L"exchtest_page"), L"");
}

}  // namespace
