// The page object's answers as document host, object-safety provider,
// dispatch object and aggregatable COM class, through Halden.dll.
#include <gtest/gtest.h>

#include <windows.h>
#include <mshtmhst.h>
#include <objsafe.h>

#include <atomic>

#include "tests/support/halden_library.h"
#include "tests/win/dll/script/page_object.h"

namespace {

using shared::win::ComPtr;

class PageObjectTest : public ::testing::Test {
  protected:
    template <typename T>
    ComPtr<T> Create(REFIID iid) {
        return script_tests::CreatePageObject<T>(halden_.module(), iid);
    }

    test_support::HaldenLibrary halden_;
    script_tests::Apartment apartment_;
};

TEST_F(PageObjectTest, DocumentHostAnswers) {
    auto host = Create<IDocHostUIHandler>(IID_IDocHostUIHandler);
    POINT point{};
    MSG message{};
    RECT border{};
    LPOLESTR key = nullptr;
    IDropTarget* drop = nullptr;
    LPWSTR translated = nullptr;
    struct Case {
        const char* method;
        HRESULT actual;
        HRESULT expected;
    };
    const Case cases[] = {
        {"ShowContextMenu", host->ShowContextMenu(0, &point, nullptr, nullptr), S_FALSE},
        {"ShowUI", host->ShowUI(0, nullptr, nullptr, nullptr, nullptr), E_NOTIMPL},
        {"HideUI", host->HideUI(), E_NOTIMPL},
        {"UpdateUI", host->UpdateUI(), E_NOTIMPL},
        {"EnableModeless", host->EnableModeless(TRUE), E_NOTIMPL},
        {"OnDocWindowActivate", host->OnDocWindowActivate(TRUE), E_NOTIMPL},
        {"OnFrameWindowActivate", host->OnFrameWindowActivate(TRUE), E_NOTIMPL},
        {"ResizeBorder", host->ResizeBorder(&border, nullptr, TRUE), E_NOTIMPL},
        {"TranslateAccelerator", host->TranslateAccelerator(&message, nullptr, 0), S_FALSE},
        {"GetOptionKeyPath", host->GetOptionKeyPath(&key, 0), E_NOTIMPL},
        {"GetDropTarget", host->GetDropTarget(nullptr, &drop), E_NOTIMPL},
        {"TranslateUrl", host->TranslateUrl(0, const_cast<LPWSTR>(L"http://a/"), &translated),
         E_NOTIMPL},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.method;

    // Without the flat-border flag the browser keeps its own host settings.
    DOCHOSTUIINFO info{};
    info.cbSize = sizeof(info);
    EXPECT_EQ(host->GetHostInfo(&info), E_NOTIMPL);

    IDataObject* filtered = reinterpret_cast<IDataObject*>(1);
    EXPECT_EQ(host->FilterDataObject(nullptr, &filtered), E_NOTIMPL);
    EXPECT_EQ(filtered, nullptr);
}

TEST_F(PageObjectTest, ExternalIsTheObjectItself) {
    auto host = Create<IDocHostUIHandler>(IID_IDocHostUIHandler);
    ComPtr<IDispatch> external;
    ASSERT_EQ(host->GetExternal(external.receive()), S_OK);
    ASSERT_TRUE(external);
    ComPtr<IUnknown> fromExternal, fromHost;
    external.As(fromExternal, IID_IUnknown);
    host.As(fromHost, IID_IUnknown);
    EXPECT_EQ(fromExternal.get(), fromHost.get());
    ComPtr<IDispatch> dual;
    ASSERT_EQ(external.As(dual, script_tests::kPageInterface), S_OK);
    EXPECT_EQ(dual.get(), external.get());
}

TEST_F(PageObjectTest, SafetyOptionsForImplementedInterfacesOnly) {
    auto safety = Create<IObjectSafety>(IID_IObjectSafety);
    const IID implemented[] = {IID_IUnknown, IID_IDispatch, script_tests::kPageInterface,
                               IID_IObjectSafety, IID_IDocHostUIHandler};
    for (const IID& iid : implemented) {
        DWORD supported = 99, enabled = 99;
        EXPECT_EQ(safety->GetInterfaceSafetyOptions(iid, &supported, &enabled), S_OK);
        EXPECT_EQ(supported, DWORD{INTERFACESAFE_FOR_UNTRUSTED_CALLER});
        EXPECT_EQ(enabled, 0u);
    }
    DWORD supported = 99, enabled = 99;
    EXPECT_EQ(safety->GetInterfaceSafetyOptions(IID_IStream, &supported, &enabled), E_NOINTERFACE);
    EXPECT_EQ(supported, 0u);
    EXPECT_EQ(enabled, 0u);
}

// One set of options for the object: each request changes the bits of its
// mask, and a refused request changes nothing.
TEST_F(PageObjectTest, SettingSafetyOptions) {
    auto safety = Create<IObjectSafety>(IID_IObjectSafety);
    struct Step {
        IID iid;
        DWORD mask, enabled;
        HRESULT expected;
        DWORD enabledAfter;
    };
    const Step steps[] = {
        {IID_IDispatch, 1, 1, S_OK, 1},
        {IID_IDispatch, 3, 0, E_FAIL, 1},
        {IID_IDispatch, 0x100, 0x100, E_FAIL, 1},
        {IID_IStream, 1, 0, E_NOINTERFACE, 1},
        {IID_IDispatch, 0, 0, S_OK, 1},
        {IID_IDocHostUIHandler, 1, 0, S_OK, 0},
        {IID_IUnknown, 1, 3, S_OK, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "mask " << step.mask << " enabled " << step.enabled);
        EXPECT_EQ(safety->SetInterfaceSafetyOptions(step.iid, step.mask, step.enabled),
                  step.expected);
        DWORD supported = 0, enabled = 0;
        ASSERT_EQ(
            safety->GetInterfaceSafetyOptions(script_tests::kPageInterface, &supported, &enabled),
            S_OK);
        EXPECT_EQ(enabled, step.enabledAfter);
    }
}

TEST_F(PageObjectTest, OneTypeInfoAtIndexZero) {
    auto page = Create<IDispatch>(IID_IDispatch);
    UINT count = 0;
    EXPECT_EQ(page->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    ComPtr<ITypeInfo> info;
    EXPECT_EQ(page->GetTypeInfo(1, LOCALE_USER_DEFAULT, info.receive()), DISP_E_BADINDEX);
    EXPECT_FALSE(info);
    ASSERT_EQ(page->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.receive()), S_OK);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->guid, script_tests::kPageInterface);
    info->ReleaseTypeAttr(attr);
}

// An outer object that aggregates the page object and counts the references
// the inner object's interfaces pass to it.
class Outer final : public IUnknown {
  public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown) {
            *out = this;
            AddRef();
            return S_OK;
        }
        return inner->QueryInterface(iid, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }

    std::atomic<ULONG> references{1};
    ComPtr<IUnknown> inner;
};

TEST_F(PageObjectTest, AggregatedObjectDelegatesToItsOuterObject) {
    auto factory = script_tests::PageObjectFactory(halden_.module());
    Outer outer;
    ASSERT_EQ(factory->CreateInstance(&outer, IID_IUnknown, outer.inner.receiveVoid()), S_OK);
    ASSERT_TRUE(outer.inner);
    ULONG before = outer.references;

    ComPtr<IDispatch> page;
    ASSERT_EQ(outer.inner->QueryInterface(IID_IDispatch, page.receiveVoid()), S_OK);
    EXPECT_EQ(outer.references, before + 1);
    // The inner object's interfaces answer QueryInterface as the outer one.
    ComPtr<IUnknown> identity;
    ASSERT_EQ(page.As(identity, IID_IUnknown), S_OK);
    EXPECT_EQ(identity.get(), static_cast<IUnknown*>(&outer));
    identity.reset();
    page.reset();
    EXPECT_EQ(outer.references, before);

    ComPtr<IDispatch> refused;
    EXPECT_EQ(factory->CreateInstance(&outer, IID_IDispatch, refused.receiveVoid()),
              CLASS_E_NOAGGREGATION);
    EXPECT_FALSE(refused);
}

TEST_F(PageObjectTest, ServerUnloadsOnlyWithoutObjectsOrLocks) {
    using CanUnloadFn = HRESULT __stdcall();
    auto canUnload = halden_.Export<CanUnloadFn>("DllCanUnloadNow");
    EXPECT_EQ(canUnload(), S_OK);
    {
        auto page = Create<IDispatch>(IID_IDispatch);
        EXPECT_EQ(canUnload(), S_FALSE);
    }
    EXPECT_EQ(canUnload(), S_OK);
    auto factory = script_tests::PageObjectFactory(halden_.module());
    ASSERT_EQ(factory->LockServer(TRUE), S_OK);
    EXPECT_EQ(canUnload(), S_FALSE);
    ASSERT_EQ(factory->LockServer(FALSE), S_OK);
    EXPECT_EQ(canUnload(), S_OK);
}

TEST_F(PageObjectTest, OnlyThePageObjectClassIsServed) {
    auto get = halden_.Export<script_tests::DllGetClassObjectFn>("DllGetClassObject");
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(get(IID_IDispatch, IID_IClassFactory, factory.receiveVoid()),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_FALSE(factory);
}

}  // namespace
