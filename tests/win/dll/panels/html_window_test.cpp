// HTML windows opened by a page's script on the page's own thread, beside
// the stand-in terminal: the window tree, styles, titles and properties the
// flags give, the window's own page object, closing with the opener, and the
// frame members the script uses on page windows.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dll/core/win/server_module.h"
#include "dll/panels/property_names.h"
#include "dll/panels/win/html_window.h"
#include "dll/script/win/wbcustomizer.h"
#include "shared/win/browser_host.h"
#include "tests/support/halden_library.h"
#include "tests/win/dll/core/window_thread.h"
#include "tests/win/dll/panels/fake_page_window.h"
#include "tests/win/dll/script/script_host.h"
#include "tests/win/installer/app/screenshot.h"
#include "tools/terminal/terminal.h"

namespace {

using halden::script::CWBCustomizer;
using script_tests::ScriptHost;
using script_tests::ScriptValue;
using shared::win::ComPtr;

constexpr LONG kTemplateStyle = static_cast<LONG>(0x90CF0848);
// What the system adds to every dialog and popup with a caption.
constexpr LONG kAddedStyle = DS_3DLOOK | WS_CLIPSIBLINGS;

std::string Narrow(const std::wstring& text) {
    return {text.begin(), text.end()};
}

std::wstring ClassOf(HWND window) {
    wchar_t name[100] = {};
    ::GetClassNameW(window, name, 100);
    return name;
}

std::wstring TitleOf(HWND window) {
    wchar_t title[1000] = {};
    ::InternalGetWindowText(window, title, 1000);
    return title;
}

HANDLE Property(HWND window, const char* name) {
    return ::GetPropA(window, name);
}

bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000) {
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    while (!done()) {
        if (::GetTickCount64() >= deadline) return false;
        ::Sleep(10);
    }
    return true;
}

HWND HandleOf(long value) {
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(value));
}

// The terminal's windows on their own thread, as in the terminal process.
class HtmlWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        standin::TerminalOptions options;
        options.writeFolderFiles = false;
        terminal_ = new standin::Terminal(options);
        // The main window's small icon, which HTML windows take over.
        mainIcon_ = ::LoadIconW(nullptr, IDI_INFORMATION);
        ::SendMessageW(Main(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(mainIcon_));
    }
    static void TearDownTestSuite() {
        delete terminal_;
        terminal_ = nullptr;
    }
    static HWND Main() { return terminal_->windows().main; }

    // The opening page: an object bound to a container window, and a script
    // engine whose `external` it is, both on the page's thread.
    void SetUp() override {
        page_.Run([&] {
            ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
            pageThread_ = ::GetCurrentThreadId();
            container_ = ::CreateWindowExW(0, L"STATIC", L"News container", WS_OVERLAPPED, 0, 0,
                                           200, 100, nullptr, nullptr, nullptr, nullptr);
            opener_ = CWBCustomizer::Create();
            opener_->SetWindows({openerChart_.frame, openerChart_.chart, container_});
            script_ = std::make_unique<ScriptHost>(static_cast<IWBCustomizer*>(opener_.get()));
        });
        baseline_ = halden::ComModule::Instance().LockCount();
    }
    void TearDown() override {
        page_.Run([&] {
            for (HWND window : opened_) {
                if (::IsWindow(window)) ::DestroyWindow(window);
            }
            if (::IsWindow(container_)) ::DestroyWindow(container_);
            script_.reset();
            opener_.reset();
            ::OleUninitialize();
        });
    }

    // Runs script on the page's thread; the expression's value as text.
    std::wstring Script(const std::wstring& expression, ScriptHost* host = nullptr) {
        std::wstring text;
        page_.Run([&] {
            ScriptHost& engine = host ? *host : *script_;
            ScriptValue value;
            HRESULT hr = engine.Evaluate(expression, value);
            EXPECT_EQ(hr, S_OK) << Narrow(expression) << ": " << Narrow(engine.LastError());
            if (SUCCEEDED(hr)) text = value.Text();
        });
        return text;
    }
    HWND Open(long flags, int width = 400, int height = 300,
              const std::wstring& title = L"Quotes") {
        const std::wstring call = L"external.OpenHtmlWindow('win-" + std::to_wstring(flags) +
                                  L"', 'about:blank', '" + title + L"', " + std::to_wstring(flags) +
                                  L", 10, 10, " + std::to_wstring(width) + L", " +
                                  std::to_wstring(height) + L")";
        HWND window = HandleOf(std::stol(Script(call)));
        if (window) opened_.push_back(window);
        return window;
    }
    // The HTML window's own page object, as its Wrapper property holds it.
    static CWBCustomizer* WrapperOf(HWND window) {
        auto* external = static_cast<IWBCustomizer*>(Property(window, halden::property::kWrapper));
        return static_cast<CWBCustomizer*>(external);
    }
    long LiveObjects() const { return halden::ComModule::Instance().LockCount() - baseline_; }

    static standin::Terminal* terminal_;
    static HICON mainIcon_;
    core_test::WindowThread page_;
    DWORD pageThread_ = 0;
    HWND container_ = nullptr;
    standin::ChartWindows openerChart_ = terminal_->chart(0);
    ComPtr<CWBCustomizer> opener_;
    std::unique_ptr<ScriptHost> script_;
    std::vector<HWND> opened_;
    long baseline_ = 0;
};

standin::Terminal* HtmlWindowTest::terminal_ = nullptr;
HICON HtmlWindowTest::mainIcon_ = nullptr;

// Reads the fields of an extended dialog template in order.
class TemplateReader {
  public:
    explicit TemplateReader(const BYTE* data) : at_(data) {}
    template <typename T>
    T Next() {
        T value;
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    // A string, or an ordinal as "#<number>".
    std::wstring Name() {
        if (Peek() == 0xFFFF) {
            Next<WORD>();
            return L"#" + std::to_wstring(Next<WORD>());
        }
        std::wstring text;
        while (WORD c = Next<WORD>()) text += static_cast<wchar_t>(c);
        return text;
    }
    void AlignToDword() {
        while (reinterpret_cast<UINT_PTR>(at_) % 4) ++at_;
    }

  private:
    WORD Peek() const {
        WORD value;
        std::memcpy(&value, at_, sizeof value);
        return value;
    }
    const BYTE* at_;
};

TEST(HtmlWindowTemplate, ShipsInTheLibrary) {
    const std::wstring path = test_support::BinFolder() + L"Halden.dll";
    HMODULE halden = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(halden, nullptr);
    HRSRC found = ::FindResourceW(halden, halden::panels::kHtmlWindowTemplate, RT_DIALOG);
    ASSERT_NE(found, nullptr);
    const auto* data = static_cast<const BYTE*>(::LockResource(::LoadResource(halden, found)));
    ASSERT_NE(data, nullptr);
    TemplateReader read(data);
    EXPECT_EQ(read.Next<WORD>(), 1);       // version
    EXPECT_EQ(read.Next<WORD>(), 0xFFFF);  // extended
    read.Next<DWORD>();                    // help id
    EXPECT_EQ(read.Next<DWORD>(), 0x300u);
    EXPECT_EQ(read.Next<DWORD>(), 0x90CF0848u);
    EXPECT_EQ(read.Next<WORD>(), 1);  // one control
    const short frame[] = {read.Next<short>(), read.Next<short>(), read.Next<short>(),
                           read.Next<short>()};
    EXPECT_EQ(frame[2], 318);
    EXPECT_EQ(frame[3], 182);
    EXPECT_EQ(read.Name(), L"");  // no menu
    EXPECT_EQ(read.Name(), L"");  // the dialog class
    EXPECT_EQ(read.Name(), L"Dialog");
    EXPECT_EQ(read.Next<WORD>(), 8);
    read.Next<WORD>();  // weight
    read.Next<BYTE>();  // italic
    read.Next<BYTE>();  // character set
    EXPECT_EQ(read.Name(), L"MS Shell Dlg");

    read.AlignToDword();
    read.Next<DWORD>();  // help id
    EXPECT_EQ(read.Next<DWORD>(), 0u);
    EXPECT_EQ(read.Next<DWORD>(), 0x50020000u);
    const short item[] = {read.Next<short>(), read.Next<short>(), read.Next<short>(),
                          read.Next<short>()};
    EXPECT_EQ(item[0], 7);
    EXPECT_EQ(item[1], 7);
    EXPECT_EQ(item[2], 304);
    EXPECT_EQ(item[3], 167);
    EXPECT_EQ(read.Next<DWORD>(), 201u);
    const std::wstring itemClass = read.Name();
    EXPECT_TRUE(itemClass == L"#130" || _wcsicmp(itemClass.c_str(), L"STATIC") == 0)
        << Narrow(itemClass);
    EXPECT_EQ(read.Name(), L"Static");
    ::FreeLibrary(halden);
}

TEST_F(HtmlWindowTest, OpensCentredWithItsBrowserAndPage) {
    HWND window = Open(0, 400, 300, L"Quotes \u20ac");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(::GetWindowThreadProcessId(window, nullptr), pageThread_);
    EXPECT_EQ(ClassOf(window), L"#32770");
    EXPECT_EQ(TitleOf(window), L"Quotes \u20ac");
    EXPECT_EQ(::GetWindowLongW(window, GWL_STYLE) & ~kAddedStyle, kTemplateStyle);
    EXPECT_EQ(::GetWindowLongW(window, GWL_EXSTYLE) & 0x300, 0x300);
    EXPECT_FALSE(::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(::GetWindow(window, GW_OWNER), nullptr);
    EXPECT_EQ(::GetParent(window), nullptr);

    // Left and Top 10 are not where it goes: the middle of the screen.
    RECT rect{};
    ASSERT_TRUE(::GetWindowRect(window, &rect));
    EXPECT_EQ(rect.left, (::GetSystemMetrics(SM_CXSCREEN) - 400) / 2);
    EXPECT_EQ(rect.top, (::GetSystemMetrics(SM_CYSCREEN) - 300) / 2);
    EXPECT_EQ(rect.right - rect.left, 400);
    EXPECT_EQ(rect.bottom - rect.top, 300);

    // Its one control hosts the browser and fills the client area.
    HWND host = ::GetDlgItem(window, halden::panels::kHtmlWindowHostId);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(::GetWindow(window, GW_CHILD), host);
    EXPECT_EQ(::GetWindow(host, GW_HWNDNEXT), nullptr);
    RECT client{}, hostRect{};
    ::GetClientRect(window, &client);
    ::GetWindowRect(host, &hostRect);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&hostRect), 2);
    EXPECT_EQ(hostRect.left, 0);
    EXPECT_EQ(hostRect.top, 0);
    EXPECT_EQ(hostRect.right, client.right);
    EXPECT_EQ(hostRect.bottom, client.bottom);
    page_.Run([&] {
        ComPtr<IWebBrowser2> browser = shared::win::GetHostedBrowser(host);
        ASSERT_TRUE(browser);
        VARIANT_BOOL silent = VARIANT_FALSE;
        EXPECT_EQ(browser->get_Silent(&silent), S_OK);
        EXPECT_EQ(silent, VARIANT_TRUE);
        // What the browser's site answers a document that asks for its
        // window.external: the window's own page object.
        ComPtr<IOleObject> control;
        ASSERT_EQ(browser.As(control, IID_IOleObject), S_OK);
        ComPtr<IOleClientSite> site;
        ASSERT_EQ(control->GetClientSite(site.receive()), S_OK);
        ComPtr<IDocHostUIHandler> docHost;
        ASSERT_EQ(site.As(docHost, IID_IDocHostUIHandler), S_OK);
        ComPtr<IDispatch> external;
        ASSERT_EQ(docHost->GetExternal(external.receive()), S_OK);
        EXPECT_EQ(external.get(), Property(window, halden::property::kWrapper));
    });
    EXPECT_EQ(reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, ICON_SMALL, 0)),
              mainIcon_);

    // The properties, the creation record and the window's own page.
    EXPECT_EQ(Property(window, halden::property::kIsHtmlDlg), reinterpret_cast<HANDLE>(1));
    EXPECT_EQ(Property(window, halden::property::kParentBrowser), container_);
    auto* record = static_cast<halden::panels::HtmlWindowRecord*>(
        Property(window, halden::property::kDialogCreationData));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->window, window);
    EXPECT_EQ(record->request.windowId, L"win-0");
    EXPECT_EQ(record->request.address, L"about:blank");
    EXPECT_EQ(record->request.left, 10);
    EXPECT_EQ(record->request.top, 10);
    EXPECT_EQ(record->request.openerContainer, container_);
    EXPECT_EQ(record->request.openerFrame, openerChart_.frame);
    EXPECT_EQ(record->request.openerChart, openerChart_.chart);
    CWBCustomizer* own = WrapperOf(window);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, opener_.get());
    EXPECT_EQ(own->Windows().frame, window);
    EXPECT_EQ(own->Windows().chart, nullptr);
    EXPECT_EQ(own->Windows().container, host);
    EXPECT_FALSE(own->FlatBorder());

    // GetWindowId: the id given to the window; the opener keeps the GUID it
    // was made with.
    page_.Run([&] {
        ScriptHost ownScript(static_cast<IWBCustomizer*>(own));
        ScriptValue value;
        ASSERT_EQ(ownScript.Evaluate(L"external.GetWindowId()", value), S_OK);
        EXPECT_EQ(value.Text(), L"win-0");
    });
    const std::wstring openerId = Script(L"external.GetWindowId()");
    ASSERT_EQ(openerId.size(), 38u) << Narrow(openerId);
    EXPECT_EQ(openerId.front(), L'{');
    EXPECT_EQ(openerId.back(), L'}');
    EXPECT_EQ(openerId, Script(L"external.GetWindowId()"));
}

TEST_F(HtmlWindowTest, FlagsGiveBandOwnerBorderAndBoxes) {
    struct Case {
        long flags;
        LONG style;
        bool topmost;
        bool ownedByMain;
        bool flat;
    };
    const Case cases[] = {
        {0x1, kTemplateStyle, true, false, false},
        {0x2, kTemplateStyle, false, true, false},
        {0x4, kTemplateStyle & ~WS_THICKFRAME, false, false, false},
        {0x8, kTemplateStyle & ~WS_MINIMIZEBOX, false, false, false},
        {0x10, kTemplateStyle & ~WS_MAXIMIZEBOX, false, false, false},
        {0x40, kTemplateStyle, false, false, true},
        {0x1F | 0x40, kTemplateStyle & ~(WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), true,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        HWND window = Open(c.flags, 320, 240);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(::GetWindowLongW(window, GWL_STYLE) & ~kAddedStyle, c.style);
        EXPECT_EQ((::GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, c.topmost);
        EXPECT_EQ(::GetWindow(window, GW_OWNER), c.ownedByMain ? Main() : nullptr);
        ASSERT_NE(WrapperOf(window), nullptr);
        EXPECT_EQ(WrapperOf(window)->FlatBorder(), c.flat);
        RECT rect{};
        ::GetWindowRect(window, &rect);
        EXPECT_EQ(rect.right - rect.left, 320);  // the size stays the page's with any border
        EXPECT_EQ(rect.bottom - rect.top, 240);
        // Resizing keeps the browser's host filling the client area.
        ::SetWindowPos(window, nullptr, 0, 0, 500, 350, SWP_NOMOVE | SWP_NOZORDER);
        RECT client{}, host{};
        page_.Run([&] {
            ::GetClientRect(window, &client);
            ::GetClientRect(::GetDlgItem(window, halden::panels::kHtmlWindowHostId), &host);
        });
        EXPECT_EQ(host.right, client.right);
        EXPECT_EQ(host.bottom, client.bottom);
    }
}

// With 0x20 the window goes soon after its opener's container; without it,
// it stays. An HTML window's own page opens windows the same way, with the
// browser's host as their opener.
TEST_F(HtmlWindowTest, ClosesWithItsOpenerOnlyWhenAsked) {
    HWND follows = Open(0x20);
    HWND stays = Open(0);
    ASSERT_NE(follows, nullptr);
    ASSERT_NE(stays, nullptr);
    HWND nested = nullptr;
    page_.Run([&] {
        // While the opener is there, a tick of the watch leaves the window.
        ::SendMessageW(follows, WM_TIMER, halden::panels::kOpenerWatchTimer, 0);
        ScriptHost ownScript(static_cast<IWBCustomizer*>(WrapperOf(stays)));
        ScriptValue value;
        ASSERT_EQ(ownScript.Evaluate(
                      L"external.OpenHtmlWindow('nested', 'about:blank', 'Nested', 32, 0, 0, 200, "
                      L"150)",
                      value),
                  S_OK);
        nested = HandleOf(value.Integer());
    });
    ASSERT_TRUE(::IsWindow(follows));
    ASSERT_NE(nested, nullptr);
    opened_.push_back(nested);
    EXPECT_EQ(Property(nested, halden::property::kParentBrowser),
              ::GetDlgItem(stays, halden::panels::kHtmlWindowHostId));

    page_.Run([&] { ::DestroyWindow(container_); });
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(follows); }));
    page_.Run([] {});
    EXPECT_TRUE(::IsWindow(stays));
    EXPECT_TRUE(::IsWindow(nested));
    EXPECT_EQ(Property(stays, halden::property::kParentBrowser), container_);

    Script(L"external.CloseWindowHandle(" + std::to_wstring(reinterpret_cast<LONG_PTR>(stays)) +
           L")");
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(stays) && !::IsWindow(nested); }));
}

TEST_F(HtmlWindowTest, ClosingTheWindowLetsGoOfItsPage) {
    const long before = LiveObjects();
    HWND window = Open(0x40);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(LiveObjects(), before + 1);
    Script(L"external.CloseWindowHandle(" + std::to_wstring(reinterpret_cast<LONG_PTR>(window)) +
           L")");
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(window); }));
    page_.Run([] {});
    EXPECT_EQ(LiveObjects(), before);

    // Nothing happens to a number that is no window.
    Script(L"external.CloseWindowHandle(0)");
    Script(L"external.CloseWindowHandle(123456789)");
    EXPECT_TRUE(::IsWindow(container_));
}

// A thread without OLE can make no browser: the window opens with an empty
// host and no page object.
TEST_F(HtmlWindowTest, WithoutABrowserTheWindowHasNoPage) {
    core_test::WindowThread bare;
    HWND window = nullptr;
    halden::panels::HtmlWindowRequest request;
    request.windowId = L"bare";
    request.address = L"about:blank";
    request.title = L"No browser";
    request.width = 300;
    request.height = 200;
    bool asked = false;
    bare.Run([&] {
        window = halden::panels::OpenHtmlWindow(request, [&](const auto&) {
            asked = true;
            return halden::panels::HtmlWindowPage{};
        });
    });
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(asked);
    EXPECT_EQ(TitleOf(window), L"No browser");
    EXPECT_EQ(Property(window, halden::property::kWrapper), nullptr);
    EXPECT_EQ(Property(window, halden::property::kIsHtmlDlg), reinterpret_cast<HANDLE>(1));
    EXPECT_NE(::GetDlgItem(window, halden::panels::kHtmlWindowHostId), nullptr);
    bare.Run([&] { ::SendMessageW(window, WM_CLOSE, 0, 0); });
    EXPECT_FALSE(::IsWindow(window));
}

// Float, Unfloat, IsFloated and SetDialogTitle act on the frame of a page's
// window: here a browser dialog whose document window is its child.
TEST_F(HtmlWindowTest, FrameMembersOnABrowserDialog) {
    HWND frame = nullptr, view = nullptr;
    panels_test::FakePageWindow pageWindow;
    page_.Run([&] {
        frame = ::CreateWindowExW(0, L"STATIC", L"Offer -- Webpage Dialog", WS_OVERLAPPEDWINDOW, 0,
                                  0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        view = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, frame, nullptr, nullptr,
                                 nullptr);
    });
    ASSERT_TRUE(frame && view);
    pageWindow.document.window = view;
    IDispatch* object = static_cast<IHTMLWindow2*>(&pageWindow);
    auto call = [&](auto member) {
        LONG result = -1;
        page_.Run([&] { EXPECT_EQ(member(result), S_OK); });
        return result;
    };
    auto isFloated = [&] { return call([&](LONG& r) { return opener_->IsFloated(object, &r); }); };
    auto floatIt = [&] { return call([&](LONG& r) { return opener_->Float(object, 0, &r); }); };
    auto unfloat = [&] { return call([&](LONG& r) { return opener_->Unfloat(object, 7, &r); }); };
    auto title = [&](const wchar_t* text) {
        shared::win::UniqueBstr bstr = shared::win::MakeBstr(text);
        return call([&](LONG& r) { return opener_->SetDialogTitle(object, bstr.get(), &r); });
    };

    EXPECT_EQ(isFloated(), 0);
    EXPECT_EQ(unfloat(), 0);
    EXPECT_EQ(::GetWindow(frame, GW_OWNER), Main());
    EXPECT_EQ(isFloated(), 1);
    EXPECT_EQ(floatIt(), 0);
    EXPECT_EQ(::GetWindow(frame, GW_OWNER), nullptr);
    EXPECT_EQ(isFloated(), 0);

    // An empty title takes the browser's suffix away, spaces kept; a second
    // time there is none left to take.
    EXPECT_EQ(title(L""), 0);
    EXPECT_EQ(TitleOf(frame), L"Offer ");
    EXPECT_EQ(title(L""), 0);
    EXPECT_EQ(TitleOf(frame), L"Offer ");
    EXPECT_EQ(title(L"Special -- offer"), 0);
    EXPECT_EQ(TitleOf(frame), L"Special -- offer");
    EXPECT_EQ(TitleOf(view), L"");

    // Each step of the search that fails has its code; the frame is left.
    struct Failure {
        const char* what;
        bool hasDocument, isOleWindow, givesWindow;
        LONG code;
    };
    const Failure failures[] = {
        {"no document", false, true, true, 3},
        {"document without a window interface", true, false, true, 2},
        {"document without a window", true, true, false, 1},
    };
    ::SetWindowLongPtrW(frame, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(Main()));
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        pageWindow.hasDocument = f.hasDocument;
        pageWindow.document.isOleWindow = f.isOleWindow;
        pageWindow.document.givesWindow = f.givesWindow;
        EXPECT_EQ(floatIt(), f.code);
        EXPECT_EQ(unfloat(), f.code);
        EXPECT_EQ(isFloated(), 0);
        EXPECT_EQ(title(L"changed"), 0);
        EXPECT_EQ(::GetWindow(frame, GW_OWNER), Main());
        EXPECT_EQ(TitleOf(frame), L"Special -- offer");
    }
    page_.Run([&] { ::DestroyWindow(frame); });
}

// The frame of an HTML window's page is the HTML window itself.
TEST_F(HtmlWindowTest, FrameMembersOnAnHtmlWindow) {
    HWND window = Open(0x2);
    ASSERT_NE(window, nullptr);
    panels_test::FakePageWindow pageWindow;
    pageWindow.document.window = ::GetDlgItem(window, halden::panels::kHtmlWindowHostId);
    IDispatch* object = static_cast<IHTMLWindow2*>(&pageWindow);
    CWBCustomizer* own = WrapperOf(window);
    ASSERT_NE(own, nullptr);
    LONG floated = -1, result = -1;
    page_.Run([&] {
        EXPECT_EQ(own->IsFloated(object, &floated), S_OK);
        EXPECT_EQ(own->Float(object, 0, &result), S_OK);
    });
    EXPECT_EQ(floated, 1);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(::GetWindow(window, GW_OWNER), nullptr);
    page_.Run([&] {
        EXPECT_EQ(own->IsFloated(object, &floated), S_OK);
        EXPECT_EQ(own->Unfloat(object, 0, &result), S_OK);
    });
    EXPECT_EQ(floated, 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(::GetWindow(window, GW_OWNER), Main());
    page_.Run([&] {
        shared::win::UniqueBstr title = shared::win::MakeBstr(L"Renamed");
        EXPECT_EQ(own->SetDialogTitle(object, title.get(), &result), S_OK);
    });
    EXPECT_EQ(TitleOf(window), L"Renamed");
}

// From script: objects that are no page window.
TEST_F(HtmlWindowTest, FrameMembersOnObjectsThatAreNoPageWindow) {
    EXPECT_EQ(Script(L"external.IsFloated({})"), L"0");
    EXPECT_EQ(Script(L"external.IsFloated(external)"), L"0");
    EXPECT_EQ(Script(L"external.Float({}, 0)"), L"4");
    EXPECT_EQ(Script(L"external.Unfloat(external, 0)"), L"4");
    EXPECT_EQ(Script(L"external.SetDialogTitle({}, 'x')"), L"0");
}

TEST_F(HtmlWindowTest, Screenshot) {
    HWND window = Open(0x2, 480, 320, L"Account overview");
    ASSERT_NE(window, nullptr);
    page_.Run([&] { ::UpdateWindow(window); });
    EXPECT_TRUE(app_test::SaveScreenshot(window, L"html_window"));
}

}  // namespace
