#include "tests/win/dll/exchange/page_calls.h"

#include <gtest/gtest.h>

#include "shared/win/unique_bstr.h"
#include "tests/win/dll/script/page_object.h"

namespace exchange_test {

PageObject::PageObject(const test_support::HaldenLibrary& halden)
    : object_(script_tests::CreatePageObject<IDispatch>(halden.module(), IID_IDispatch)) {}

VARIANT PageObject::Invoke(const wchar_t* name, const std::vector<ScriptArgument>& arguments) {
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

void PageObject::Call(const wchar_t* name, const std::vector<ScriptArgument>& arguments) {
    VARIANT result = Invoke(name, arguments);
    ::VariantClear(&result);
}

std::wstring PageObject::Text(const wchar_t* name, const std::vector<ScriptArgument>& arguments) {
    VARIANT result = Invoke(name, arguments);
    EXPECT_FALSE(result.vt == VT_BSTR && !result.bstrVal) << name << " answered null, not a text";
    std::wstring text =
        result.vt == VT_BSTR ? std::wstring(shared::win::ViewOf(result.bstrVal)) : L"<not text>";
    ::VariantClear(&result);
    return text;
}

LONG PageObject::Integer(const wchar_t* name, const std::vector<ScriptArgument>& arguments) {
    VARIANT result = Invoke(name, arguments);
    VARIANT number;
    ::VariantInit(&number);
    EXPECT_EQ(::VariantChangeType(&number, &result, 0, VT_I4), S_OK) << name;
    ::VariantClear(&result);
    return number.lVal;
}

}  // namespace exchange_test
