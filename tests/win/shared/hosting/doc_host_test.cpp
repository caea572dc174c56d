// The document-host answers of a host's site: the external object and the
// owner's handler, as the browser reaches them through its client site.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/win/shared/hosting/browser_event_recorder.h"
#include "tests/win/shared/hosting/fake_control.h"
#include "tests/win/shared/hosting/hosting_fixture.h"
#include "tests/win/shared/hosting/recording_ui_handler.h"

namespace hosting_test {
namespace {

using shared::win::ComPtr;

// The host's document-host interface as its control sees it.
ComPtr<IDocHostUIHandler> DocHostOf(IUnknown* control) {
    ComPtr<IOleObject> object;
    ComPtr<IOleClientSite> site;
    ComPtr<IDocHostUIHandler> docHost;
    if (!control || FAILED(control->QueryInterface(IID_IOleObject, object.receiveVoid())) ||
        FAILED(object->GetClientSite(site.receive()))) {
        return docHost;
    }
    site.As(docHost, __uuidof(IDocHostUIHandler));
    return docHost;
}

bool SameObject(IUnknown* a, IUnknown* b) {
    ComPtr<IUnknown> identityA;
    ComPtr<IUnknown> identityB;
    if (!a || !b) return a == b;
    a->QueryInterface(IID_IUnknown, identityA.receiveVoid());
    b->QueryInterface(IID_IUnknown, identityB.receiveVoid());
    return identityA.get() == identityB.get();
}

ComPtr<IDispatch> ExternalOf(IDocHostUIHandler* docHost, HRESULT* answer = nullptr) {
    ComPtr<IDispatch> external;
    HRESULT result = docHost->GetExternal(external.receive());
    if (answer) *answer = result;
    return external;
}

class DocHostTest : public HostingTest {
  protected:
    void SetUp() override {
        HostingTest::SetUp();
        factory_.emplace(control_);
        host_ = CreateHost(kFakeControlName);
        docHost_ = DocHostOf(shared::win::GetHostedControl(host_).get());
        ASSERT_TRUE(docHost_);
    }
    void TearDown() override {
        docHost_.reset();
        if (host_) ::DestroyWindow(host_);
        factory_.reset();
        HostingTest::TearDown();
    }

    FakeControl control_;
    std::optional<FakeControlFactory> factory_;
    HWND host_ = nullptr;
    ComPtr<IDocHostUIHandler> docHost_;
};

TEST_F(DocHostTest, BrowsersClientSiteHandsOutTheHostsExternalObject) {
    // The system browser, not the fake: the hook is on the site it was given.
    HWND browserHost = CreateHost(L"about:blank");
    ComPtr<IUnknown> browser = shared::win::GetHostedControl(browserHost);
    ComPtr<IDocHostUIHandler> docHost = DocHostOf(browser.get());
    ASSERT_TRUE(docHost);
    BrowserEventRecorder external;
    ASSERT_EQ(shared::win::SetHostExternal(browserHost, &external), S_OK);
    EXPECT_TRUE(SameObject(ExternalOf(docHost.get()).get(), &external));

    ASSERT_EQ(shared::win::SetHostExternal(browserHost, nullptr), S_OK);
    HRESULT answer = S_OK;
    EXPECT_FALSE(ExternalOf(docHost.get(), &answer));
    EXPECT_EQ(answer, S_FALSE);
    EXPECT_EQ(external.references(), 0u);
}

TEST_F(DocHostTest, ExternalObjectComesBeforeTheHandlersOwn) {
    BrowserEventRecorder handlersExternal;
    BrowserEventRecorder hostsExternal;
    RecordingUIHandler handler(&handlersExternal);
    ASSERT_EQ(shared::win::SetHostUIHandler(host_, &handler), S_OK);
    EXPECT_TRUE(SameObject(ExternalOf(docHost_.get()).get(), &handlersExternal));

    ASSERT_EQ(shared::win::SetHostExternal(host_, &hostsExternal), S_OK);
    EXPECT_TRUE(SameObject(ExternalOf(docHost_.get()).get(), &hostsExternal));
    EXPECT_EQ(handler.calls().size(), 1u) << "the handler was asked although the host had one";
}

struct QuestionCase {
    const char* name;
    std::function<HRESULT(IDocHostUIHandler&)> ask;
    HRESULT defaultAnswer;
};

void PrintTo(const QuestionCase& c, std::ostream* out) {
    *out << c.name;
}

class DocHostQuestionTest : public DocHostTest,
                            public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(DocHostQuestionTest, HandlerAnswersInsteadOfTheDefault) {
    const QuestionCase& c = GetParam();
    EXPECT_EQ(c.ask(*docHost_.get()), c.defaultAnswer);

    RecordingUIHandler handler;
    ASSERT_EQ(shared::win::SetHostUIHandler(host_, &handler), S_OK);
    EXPECT_EQ(c.ask(*docHost_.get()), kHandlerAnswer);
    EXPECT_EQ(handler.calls(), std::vector<std::string>{c.name});

    ASSERT_EQ(shared::win::SetHostUIHandler(host_, nullptr), S_OK);
    EXPECT_EQ(handler.references(), 0u);
    EXPECT_EQ(c.ask(*docHost_.get()), c.defaultAnswer);
}

MSG KeyDown(WPARAM key) {
    MSG message{};
    message.message = WM_KEYDOWN;
    message.wParam = key;
    return message;
}

MSG someKey = KeyDown(VK_F5);
RECT someBorder{0, 0, 10, 10};

INSTANTIATE_TEST_SUITE_P(
    Questions, DocHostQuestionTest,
    ::testing::Values(
        QuestionCase{"ShowContextMenu",
                     [](IDocHostUIHandler& h) {
                         POINT at{1, 1};
                         return h.ShowContextMenu(0, &at, nullptr, nullptr);
                     },
                     S_FALSE},
        QuestionCase{"GetHostInfo",
                     [](IDocHostUIHandler& h) {
                         DOCHOSTUIINFO info{};
                         info.cbSize = sizeof(info);
                         return h.GetHostInfo(&info);
                     },
                     E_NOTIMPL},
        QuestionCase{
            "ShowUI",
            [](IDocHostUIHandler& h) { return h.ShowUI(0, nullptr, nullptr, nullptr, nullptr); },
            S_FALSE},
        QuestionCase{"HideUI", [](IDocHostUIHandler& h) { return h.HideUI(); }, E_NOTIMPL},
        QuestionCase{"UpdateUI", [](IDocHostUIHandler& h) { return h.UpdateUI(); }, E_NOTIMPL},
        QuestionCase{"EnableModeless", [](IDocHostUIHandler& h) { return h.EnableModeless(TRUE); },
                     E_NOTIMPL},
        QuestionCase{"OnDocWindowActivate",
                     [](IDocHostUIHandler& h) { return h.OnDocWindowActivate(TRUE); }, E_NOTIMPL},
        QuestionCase{"OnFrameWindowActivate",
                     [](IDocHostUIHandler& h) { return h.OnFrameWindowActivate(TRUE); }, E_NOTIMPL},
        QuestionCase{
            "ResizeBorder",
            [](IDocHostUIHandler& h) { return h.ResizeBorder(&someBorder, nullptr, TRUE); },
            E_NOTIMPL},
        QuestionCase{
            "TranslateAccelerator",
            [](IDocHostUIHandler& h) { return h.TranslateAccelerator(&someKey, nullptr, 0); },
            S_FALSE},
        QuestionCase{"GetOptionKeyPath",
                     [](IDocHostUIHandler& h) {
                         LPOLESTR key = nullptr;
                         return h.GetOptionKeyPath(&key, 0);
                     },
                     E_NOTIMPL},
        QuestionCase{"GetDropTarget",
                     [](IDocHostUIHandler& h) {
                         IDropTarget* chosen = nullptr;
                         return h.GetDropTarget(nullptr, &chosen);
                     },
                     E_NOTIMPL},
        QuestionCase{"GetExternal",
                     [](IDocHostUIHandler& h) {
                         ComPtr<IDispatch> external;
                         return h.GetExternal(external.receive());
                     },
                     S_FALSE},
        QuestionCase{"TranslateUrl",
                     [](IDocHostUIHandler& h) {
                         wchar_t url[] = L"http://127.0.0.1/";
                         LPWSTR translated = nullptr;
                         return h.TranslateUrl(0, url, &translated);
                     },
                     S_FALSE},
        QuestionCase{"FilterDataObject",
                     [](IDocHostUIHandler& h) {
                         IDataObject* filtered = nullptr;
                         return h.FilterDataObject(nullptr, &filtered);
                     },
                     S_FALSE},
        QuestionCase{"QueryService",
                     [](IDocHostUIHandler& h) {
                         ComPtr<IServiceProvider> services;
                         ComPtr<IUnknown> service;
                         h.QueryInterface(IID_IServiceProvider, services.receiveVoid());
                         return services->QueryService(IID_IUnknown, IID_IUnknown,
                                                       service.receiveVoid());
                     },
                     E_NOINTERFACE}),
    [](const ::testing::TestParamInfo<QuestionCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hosting_test
