// The type library inside Halden.dll, walked member by member against the
// dispatch interface that pages rely on (tests/fixtures/page_object).
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <string>
#include <vector>

#include "shared/win/system_facts.h"
#include "shared/win/unique_bstr.h"
#include "tests/support/halden_library.h"
#include "tests/win/dll/script/page_object.h"

namespace {

using shared::win::ComPtr;
using shared::win::UniqueBstr;

enum class Kind { kGet, kPut, kMethod };

struct Parameter {
    const wchar_t* name = nullptr;
    VARTYPE type = VT_EMPTY;
};

struct Member {
    DISPID dispid;
    const wchar_t* name;
    Kind kind;
    std::vector<Parameter> in;
    Parameter retval;
};

const std::vector<Member>& Interface() {
    static const std::vector<Member> members = {
#include "tests/fixtures/page_object/dispatch_interface.inc"
    };
    return members;
}

INVOKEKIND InvokeKindOf(Kind kind) {
    switch (kind) {
        case Kind::kGet:
            return INVOKE_PROPERTYGET;
        case Kind::kPut:
            return INVOKE_PROPERTYPUT;
        default:
            return INVOKE_FUNC;
    }
}

std::wstring Documentation(ITypeLib* library, int index) {
    UniqueBstr name, help;
    library->GetDocumentation(index, name.receive(), help.receive(), nullptr, nullptr);
    return std::wstring(shared::win::ViewOf(name.get())) + L"|" +
           std::wstring(shared::win::ViewOf(help.get()));
}

class TypeLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        object_ = script_tests::CreatePageObject<IDispatch>(halden_.module(), IID_IDispatch);
        ASSERT_EQ(object_->GetTypeInfo(0, LOCALE_USER_DEFAULT, dispatchInfo_.receive()), S_OK);
        HREFTYPE vtable = 0;
        ASSERT_EQ(dispatchInfo_->GetRefTypeOfImplType(-1, &vtable), S_OK);
        ASSERT_EQ(dispatchInfo_->GetRefTypeInfo(vtable, interfaceInfo_.receive()), S_OK);
    }

    test_support::HaldenLibrary halden_;
    script_tests::Apartment apartment_;
    ComPtr<IDispatch> object_;
    ComPtr<ITypeInfo> dispatchInfo_;   // the dispatch view scripts use
    ComPtr<ITypeInfo> interfaceInfo_;  // the virtual-table view of the dual interface
};

TEST_F(TypeLibraryTest, LibraryIdentityAndClass) {
    ComPtr<ITypeLib> library;
    UINT index = 0;
    ASSERT_EQ(dispatchInfo_->GetContainingTypeLib(library.receive(), &index), S_OK);
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->guid, script_tests::kTypeLibrary);
    EXPECT_EQ(attributes->wMajorVerNum, 1);
    EXPECT_EQ(attributes->wMinorVerNum, 0);
    EXPECT_EQ(attributes->syskind, SYS_WIN32);
    library->ReleaseTLibAttr(attributes);
    EXPECT_EQ(Documentation(library.get(), -1), L"HaldenLib|Halden 1.0 Type Library");

    ComPtr<ITypeInfo> coclass;
    ASSERT_EQ(library->GetTypeInfoOfGuid(script_tests::kPageObjectClass, coclass.receive()), S_OK);
    UniqueBstr name, help;
    coclass->GetDocumentation(MEMBERID_NIL, name.receive(), help.receive(), nullptr, nullptr);
    EXPECT_EQ(shared::win::ViewOf(name.get()), L"WBCustomizer");
    EXPECT_EQ(shared::win::ViewOf(help.get()), L"WBCustomizer Class");
    INT flags = 0;
    ASSERT_EQ(coclass->GetImplTypeFlags(0, &flags), S_OK);
    EXPECT_TRUE(flags & IMPLTYPEFLAG_FDEFAULT);
    HREFTYPE implemented = 0;
    ASSERT_EQ(coclass->GetRefTypeOfImplType(0, &implemented), S_OK);
    ComPtr<ITypeInfo> defaultInterface;
    ASSERT_EQ(coclass->GetRefTypeInfo(implemented, defaultInterface.receive()), S_OK);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(defaultInterface->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->guid, script_tests::kPageInterface);
    defaultInterface->ReleaseTypeAttr(attr);
}

TEST_F(TypeLibraryTest, InterfaceIsDualWithItsIdentifier) {
    for (ITypeInfo* info : {dispatchInfo_.get(), interfaceInfo_.get()}) {
        TYPEATTR* attr = nullptr;
        ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
        EXPECT_EQ(attr->guid, script_tests::kPageInterface);
        EXPECT_TRUE(attr->wTypeFlags & TYPEFLAG_FDUAL);
        info->ReleaseTypeAttr(attr);
    }
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(dispatchInfo_->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->typekind, TKIND_DISPATCH);
    dispatchInfo_->ReleaseTypeAttr(attr);
    ASSERT_EQ(interfaceInfo_->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->typekind, TKIND_INTERFACE);
    EXPECT_EQ(attr->cFuncs, Interface().size());
    interfaceInfo_->ReleaseTypeAttr(attr);
}

// Each slot: DISPID, kind, virtual-table position, HRESULT result, the name,
// and every parameter's name, type and direction.
TEST_F(TypeLibraryTest, EverySlotMatchesTheInterfaceTable) {
    const auto& members = Interface();
    for (UINT slot = 0; slot < members.size(); ++slot) {
        const Member& expected = members[slot];
        SCOPED_TRACE(testing::Message() << "slot " << slot << " DISPID " << expected.dispid);
        FUNCDESC* function = nullptr;
        ASSERT_EQ(interfaceInfo_->GetFuncDesc(slot, &function), S_OK);
        EXPECT_EQ(function->memid, expected.dispid);
        EXPECT_EQ(function->invkind, InvokeKindOf(expected.kind));
        EXPECT_EQ(function->oVft, static_cast<SHORT>((7 + slot) * sizeof(void*)));
        EXPECT_EQ(function->elemdescFunc.tdesc.vt, VT_HRESULT);

        std::vector<Parameter> parameters = expected.in;
        if (expected.retval.name) parameters.push_back(expected.retval);
        ASSERT_EQ(function->cParams, static_cast<SHORT>(parameters.size()));
        for (SHORT i = 0; i < function->cParams; ++i) {
            const ELEMDESC& parameter = function->lprgelemdescParam[i];
            USHORT direction = parameter.paramdesc.wParamFlags;
            bool isRetval = expected.retval.name && i == function->cParams - 1;
            if (isRetval) {
                EXPECT_EQ(direction, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL) << "parameter " << i;
                ASSERT_EQ(parameter.tdesc.vt, VT_PTR);
                EXPECT_EQ(parameter.tdesc.lptdesc->vt, parameters[i].type) << "parameter " << i;
            } else {
                EXPECT_EQ(direction, PARAMFLAG_FIN) << "parameter " << i;
                EXPECT_EQ(parameter.tdesc.vt, parameters[i].type) << "parameter " << i;
            }
        }

        // Names are looked up by DISPID, which a property's get and put
        // share, so they are read from the get and the method slots; the
        // put's parameter is never addressed by name.
        if (expected.kind != Kind::kPut) {
            BSTR names[12] = {};
            UINT count = 0;
            ASSERT_EQ(interfaceInfo_->GetNames(function->memid, names, 12, &count), S_OK);
            std::vector<std::wstring> actual;
            for (UINT n = 0; n < count; ++n) {
                actual.emplace_back(shared::win::ViewOf(names[n]));
                ::SysFreeString(names[n]);
            }
            std::vector<std::wstring> wanted = {expected.name};
            for (const Parameter& p : parameters) wanted.emplace_back(p.name);
            EXPECT_EQ(actual, wanted);
        }
        interfaceInfo_->ReleaseFuncDesc(function);
    }
}

// Scripts resolve names through the dispatch view, without regard to case.
TEST_F(TypeLibraryTest, NamesResolveToTheirDispidsInAnyCase) {
    for (const Member& member : Interface()) {
        std::wstring lower = member.name;
        for (wchar_t& c : lower) c = static_cast<wchar_t>(::towlower(c));
        for (std::wstring name : {std::wstring(member.name), lower}) {
            LPOLESTR names[] = {name.data()};
            DISPID id = DISPID_UNKNOWN;
            EXPECT_EQ(object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK)
                << std::string(name.begin(), name.end());
            EXPECT_EQ(id, member.dispid) << std::string(name.begin(), name.end());
        }
    }
}

}  // namespace
