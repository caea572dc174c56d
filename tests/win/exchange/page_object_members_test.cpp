// The members of this area as page script reaches them: by name through the
// page object's IDispatch, made by Halden.dll's class factory.
#include <gtest/gtest.h>

#include <windows.h>
#include <ole2.h>

#include <string>
#include <vector>

#include "shared/win/unique_bstr.h"
#include "tests/win/exchange/terminal_fixture.h"
#include "tests/win/script_object/page_object.h"

namespace {

// A script argument: text or integer.
struct Argument {
    std::wstring text;
    LONG number = 0;
    bool isNumber = false;
};
Argument Number(LONG value) {
    return {L"", value, true};
}

class PageObjectMembers : public ::testing::Test {
  protected:
    // Calls a method by name; the result variant is what the script sees.
    VARIANT Call(const wchar_t* name, std::vector<Argument> arguments) {
        DISPID id = 0;
        auto* nameText = const_cast<LPOLESTR>(name);
        EXPECT_EQ(object_->GetIDsOfNames(IID_NULL, &nameText, 1, LOCALE_USER_DEFAULT, &id), S_OK)
            << "no member " << name;
        std::vector<VARIANT> values(arguments.size());
        std::vector<shared::win::UniqueBstr> texts;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            VARIANT& value = values[arguments.size() - 1 - i];  // passed last first
            ::VariantInit(&value);
            if (arguments[i].isNumber) {
                value.vt = VT_I4;
                value.lVal = arguments[i].number;
            } else {
                texts.push_back(shared::win::MakeBstr(arguments[i].text));
                value.vt = VT_BSTR;
                value.bstrVal = texts.back().get();
            }
        }
        DISPPARAMS parameters{values.data(), nullptr, UINT(values.size()), 0};
        VARIANT result;
        ::VariantInit(&result);
        EXPECT_EQ(object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters,
                                  &result, nullptr, nullptr),
                  S_OK)
            << name;
        return result;
    }
    std::wstring Text(const wchar_t* name, std::vector<Argument> arguments) {
        VARIANT result = Call(name, std::move(arguments));
        std::wstring text = result.vt == VT_BSTR ? std::wstring(shared::win::ViewOf(result.bstrVal))
                                                 : L"<not text>";
        ::VariantClear(&result);
        return text;
    }
    LONG Integer(const wchar_t* name, std::vector<Argument> arguments) {
        VARIANT result = Call(name, std::move(arguments));
        VARIANT number;
        ::VariantInit(&number);
        EXPECT_EQ(::VariantChangeType(&number, &result, 0, VT_I4), S_OK) << name;
        ::VariantClear(&result);
        return number.lVal;
    }

    script_tests::Apartment apartment_;
    test_support::HaldenLibrary halden_;
    shared::win::ComPtr<IDispatch> object_ =
        script_tests::CreatePageObject<IDispatch>(halden_.module(), IID_IDispatch);
    standin::Terminal terminal_{exchange_test::QuietTerminal()};
    exchange_test::ConfigFolder config_;
};

TEST_F(PageObjectMembers, GlobalProperties) {
    EXPECT_EQ(Integer(L"GlobalPropSet", {{L"ExchPage"}, {L"from the page"}}), 1);
    EXPECT_EQ(Text(L"GlobalPropGet", {{L"exchpage"}}), L"from the page");
    EXPECT_EQ(Integer(L"GlobalPropSetIfBlank", {{L"ExchPage"}, {L"other"}}), 0);
    EXPECT_EQ(Integer(L"GlobalPropSetIfBlank", {{L"ExchPageBlank"}, {L""}}), 1);
    EXPECT_EQ(Text(L"GlobalPropGet", {{L"ExchPageNever"}}), L"");
}

TEST_F(PageObjectMembers, SettingsCredentialsAndIniValues) {
    config_.Track(L"config\\trelm-exchtest_page.cookie");
    config_.Track(L"config\\trelmconnect.dat");
    Call(L"StoreSetting", {{L"exchtest_page"}, {L"kept value"}});
    EXPECT_EQ(Text(L"ReadSetting", {{L"exchtest_page"}}), L"kept value");
    Call(L"CleanUpPreferences", {{L"exchtest_page"}, Number(0)});
    EXPECT_EQ(Text(L"ReadSetting", {{L"exchtest_page"}}), L"");

    Call(L"StoreCredentials", {{L"someone:secret"}});
    EXPECT_TRUE(config_.Exists(L"trelmconnect.dat"));
    Call(L"ClearCredentials", {});
    EXPECT_FALSE(config_.Exists(L"trelmconnect.dat"));

    config_.Write(L"exchtest_page.ini", "[S]\r\nK=value\r\n");
    EXPECT_EQ(Text(L"ReadIniSetting", {{L"config\\exchtest_page.ini"}, {L"S"}, {L"K"}, {L"d"}}),
              L"value");
    EXPECT_EQ(Text(L"ReadIniSetting",
                   {{L"config\\..\\config\\exchtest_page.ini"}, {L"S"}, {L"K"}, {L"d"}}),
              L"d");
}

}  // namespace
