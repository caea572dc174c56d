// The page object bound to a browser: its navigation sink, the new-window
// rule with the shell open replaced by a recorder, document attach (also for
// frames), and the answers that depend on how the page was set up.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "dll/core/win/settings.h"
#include "dll/script/win/wbcustomizer.h"
#include "tests/win/dll/script/fake_browser.h"
#include "tests/win/dll/script/page_object.h"

namespace {

using halden::script::CWBCustomizer;
using script_tests::ComPtr;
using script_tests::FakeBrowser;

constexpr DISPID kNewWindow3 = 273;
constexpr DISPID kNavigateComplete2 = 252;

// The arguments of NewWindow3, last parameter first as the browser sends them.
class NewWindowEvent {
  public:
    explicit NewWindowEvent(const wchar_t* url, int count = 5) : url_(::SysAllocString(url)) {
        args_[0].vt = VT_BSTR;  // bstrUrl
        args_[0].bstrVal = url_;
        args_[1].vt = VT_BSTR;  // bstrUrlContext
        args_[1].bstrVal = nullptr;
        args_[2].vt = VT_I4;  // dwFlags
        args_[2].lVal = 0;
        args_[3].vt = VT_BOOL | VT_BYREF;  // Cancel
        args_[3].pboolVal = &cancel;
        args_[4].vt = VT_DISPATCH | VT_BYREF;  // ppDisp
        args_[4].ppdispVal = &newWindow_;
        params_ = {args_ + (5 - count), nullptr, static_cast<UINT>(count), 0};
    }
    ~NewWindowEvent() { ::SysFreeString(url_); }
    DISPPARAMS* params() { return &params_; }
    void CancelByValue() { args_[3].vt = VT_BOOL; }

    VARIANT_BOOL cancel = VARIANT_FALSE;

  private:
    BSTR url_;
    IDispatch* newWindow_ = nullptr;
    VARIANT args_[5] = {};
    DISPPARAMS params_{};
};

class PageBindingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        page_->SetShellOpener([this](const std::wstring& url) {
            opened_.push_back(url);
            return true;
        });
    }
    // NavigateComplete2 with `browser` as pDisp and an address.
    HRESULT NavigateComplete(FakeBrowser& target, VARIANT browser) {
        VARIANT url;
        url.vt = VT_BSTR;
        url.bstrVal = nullptr;
        VARIANT args[2] = {url, browser};
        DISPPARAMS params{args, nullptr, 2, 0};
        return target.Fire(kNavigateComplete2, &params);
    }
    static VARIANT Object(IDispatch* object) {
        VARIANT v;
        v.vt = VT_DISPATCH;
        v.pdispVal = object;
        return v;
    }
    ComPtr<IUnknown> HandlerIdentity(FakeBrowser& browser) {
        ComPtr<IUnknown> identity;
        if (browser.document.handler) browser.document.handler.As(identity, IID_IUnknown);
        return identity;
    }
    ComPtr<IUnknown> PageIdentity() {
        ComPtr<IUnknown> identity;
        page_->QueryInterface(IID_IUnknown, identity.receiveVoid());
        return identity;
    }

    script_tests::Apartment apartment_;
    FakeBrowser top_, frame_;
    ComPtr<CWBCustomizer> page_ = CWBCustomizer::Create();
    std::vector<std::wstring> opened_;
};

TEST_F(PageBindingTest, EachAttachReplacesTheSinkAndNoneUnbinds) {
    ASSERT_EQ(page_->AttachBrowser(static_cast<IWebBrowser2*>(&top_)), S_OK);
    EXPECT_EQ(top_.sinks.size(), 1u);
    EXPECT_EQ(page_->Browser(), static_cast<IWebBrowser2*>(&top_));
    ASSERT_EQ(page_->AttachBrowser(static_cast<IWebBrowser2*>(&top_)), S_OK);
    EXPECT_EQ(top_.sinks.size(), 1u);
    ASSERT_EQ(page_->AttachBrowser(nullptr), S_OK);
    EXPECT_TRUE(top_.sinks.empty());
    EXPECT_EQ(page_->Browser(), nullptr);

    FakeBrowser silent;
    silent.offersEvents = false;
    EXPECT_EQ(page_->AttachBrowser(static_cast<IWebBrowser2*>(&silent)), E_FAIL);
    script_tests::FakeDocument notABrowser;
    EXPECT_EQ(page_->AttachBrowser(static_cast<IDispatch*>(&notABrowser)), S_OK);
    EXPECT_EQ(page_->Browser(), nullptr);
}

TEST_F(PageBindingTest, WebLinksForNewWindowsGoToTheSystemBrowser) {
    halden::UseSettingsText(
        "[Script]\nNewWindowExceptions = partner-one.example; partner-two.example\n");
    ASSERT_EQ(page_->AttachBrowser(static_cast<IWebBrowser2*>(&top_)), S_OK);
    struct Case {
        const wchar_t* url;
        bool handedOver;
    };
    const Case cases[] = {
        {L"https://example.org/offer?id=1", true},
        {L"http://example.org/", true},
        {L"https://example.org/?pOpUp=yes", false},
        {L"https://www.partner-two.example/deal", false},
        {L"https://partners.example.com/", true},  // the default list was replaced
        {L"ftp://example.org/", false},
        {L"file:///C:/windows/system32/calc.exe", false},
    };
    for (const Case& c : cases) {
        std::wstring url(c.url);
        SCOPED_TRACE(std::string(url.begin(), url.end()));
        opened_.clear();
        NewWindowEvent event(c.url);
        EXPECT_EQ(top_.Fire(kNewWindow3, event.params()), S_OK);
        EXPECT_EQ(event.cancel, c.handedOver ? VARIANT_TRUE : VARIANT_FALSE);
        EXPECT_EQ(opened_,
                  c.handedOver ? std::vector<std::wstring>{url} : std::vector<std::wstring>{});
    }
}

TEST_F(PageBindingTest, NewWindowEventsThatCannotBeCancelledAreLeftAlone) {
    ASSERT_EQ(page_->AttachBrowser(static_cast<IWebBrowser2*>(&top_)), S_OK);
    NewWindowEvent short4(L"https://example.org/", 4);
    EXPECT_EQ(top_.Fire(kNewWindow3, short4.params()), S_OK);
    NewWindowEvent byValue(L"https://example.org/");
    byValue.CancelByValue();
    EXPECT_EQ(top_.Fire(kNewWindow3, byValue.params()), S_OK);
    EXPECT_TRUE(opened_.empty());
    // Without an argument list at all the sink refuses any event.
    EXPECT_EQ(top_.Fire(kNewWindow3, nullptr), E_INVALIDARG);
    DISPPARAMS none{};
    EXPECT_EQ(top_.Fire(260, &none), S_OK);
}

TEST_F(PageBindingTest, NavigateCompleteWithoutABrowserObjectIsRefused) {
    ASSERT_EQ(page_->AttachBrowser(static_cast<IWebBrowser2*>(&top_)), S_OK);
    VARIANT number;
    number.vt = VT_I4;
    number.lVal = 5;
    VARIANT text;
    text.vt = VT_BSTR;
    text.bstrVal = nullptr;
    EXPECT_EQ(NavigateComplete(top_, number), E_INVALIDARG);
    EXPECT_EQ(NavigateComplete(top_, text), E_INVALIDARG);
    EXPECT_EQ(NavigateComplete(top_, Object(nullptr)), E_INVALIDARG);
    VARIANT one[1] = {Object(static_cast<IWebBrowser2*>(&top_))};
    DISPPARAMS single{one, nullptr, 1, 0};
    EXPECT_EQ(top_.Fire(kNavigateComplete2, &single), E_INVALIDARG);
    EXPECT_EQ(top_.Fire(kNavigateComplete2, nullptr), E_INVALIDARG);
    EXPECT_FALSE(top_.document.handler);
}

// The top document and a frame's document get the same object; afterwards
// the stored browser is the frame's, yet unbinding still disconnects the sink
// from the browser it was advised on.
TEST_F(PageBindingTest, EveryLoadedDocumentGetsThePageObject) {
    ASSERT_EQ(page_->AttachBrowser(static_cast<IWebBrowser2*>(&top_)), S_OK);
    EXPECT_EQ(NavigateComplete(top_, Object(static_cast<IWebBrowser2*>(&top_))), S_OK);
    EXPECT_EQ(HandlerIdentity(top_).get(), PageIdentity().get());

    EXPECT_EQ(NavigateComplete(top_, Object(static_cast<IWebBrowser2*>(&frame_))), S_OK);
    EXPECT_EQ(HandlerIdentity(frame_).get(), PageIdentity().get());
    EXPECT_EQ(page_->Browser(), static_cast<IWebBrowser2*>(&frame_));

    ASSERT_EQ(page_->AttachBrowser(nullptr), S_OK);
    EXPECT_TRUE(top_.sinks.empty());
}

// A sink the browser keeps after its page object is gone does nothing.
TEST_F(PageBindingTest, SinkOutlivingItsPageObjectIsHarmless) {
    top_.unadviseFails = true;
    ASSERT_EQ(page_->AttachBrowser(static_cast<IWebBrowser2*>(&top_)), S_OK);
    page_.reset();
    ASSERT_EQ(top_.sinks.size(), 1u);
    NewWindowEvent event(L"https://example.org/");
    EXPECT_EQ(top_.Fire(kNewWindow3, event.params()), S_OK);
    EXPECT_EQ(event.cancel, VARIANT_FALSE);
    EXPECT_EQ(NavigateComplete(top_, Object(static_cast<IWebBrowser2*>(&top_))), S_OK);
    EXPECT_FALSE(top_.document.handler);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(PageBindingTest, FlatBorderAsksForNoThreeDimensionalBorders) {
    page_->SetFlatBorder(true);
    DOCHOSTUIINFO info{};
    info.dwDoubleClick = 7;
    info.pchHostCss = const_cast<OLECHAR*>(L"x");
    ASSERT_EQ(page_->GetHostInfo(&info), S_OK);
    EXPECT_EQ(info.cbSize, 20u);
    EXPECT_EQ(info.dwFlags, 0x200004u);
    EXPECT_EQ(info.dwDoubleClick, DWORD{DOCHOSTUIDBLCLK_DEFAULT});
    EXPECT_EQ(info.pchHostCss, nullptr);
    EXPECT_EQ(info.pchHostNS, nullptr);
}

TEST_F(PageBindingTest, WindowIdIsANewRegistryFormGuid) {
    std::wstring id(page_->WindowId());
    ASSERT_EQ(id.size(), 38u);
    EXPECT_EQ(id.front(), L'{');
    EXPECT_EQ(id.back(), L'}');
    EXPECT_EQ(id.find_first_not_of(L"{}-0123456789ABCDEF"), std::wstring::npos);
    EXPECT_NE(std::wstring(CWBCustomizer::Create()->WindowId()), id);
    page_->ReplaceWindowId(L"panel-7");
    EXPECT_EQ(page_->WindowId(), L"panel-7");
}

TEST_F(PageBindingTest, CallbackCreatesOnlyPermittedProgIds) {
    halden::UseSettingsText("[Script]\nCallbackProgIDs = Scripting.Dictionary; No.Such.Class\n");
    struct Case {
        const wchar_t* progId;
        bool created;
    };
    const Case cases[] = {
        {L"Scripting.Dictionary", true},
        {L"scripting.dictionary", true},
        {L"Scripting.FileSystemObject", false},
        {L"No.Such.Class", false},
        {L"Scripting.Dictionary; Scripting.FileSystemObject", false},
        {L"", false},
    };
    for (const Case& c : cases) {
        std::wstring name(c.progId);
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        BSTR text = ::SysAllocString(c.progId);
        IDispatch* created = reinterpret_cast<IDispatch*>(1);
        EXPECT_EQ(page_->Callback(text, &created), S_OK);
        EXPECT_EQ(created != nullptr, c.created);
        if (created) created->Release();
        ::SysFreeString(text);
    }
}

}  // namespace
