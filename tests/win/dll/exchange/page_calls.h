// Calls into the page object of Halden.dll by member name, as page script
// makes them through IDispatch. Needs an OLE apartment on the calling thread.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <string>
#include <vector>

#include "shared/win/com_ptr.h"
#include "tests/support/halden_library.h"

namespace exchange_test {

// A script argument: text or integer.
struct ScriptArgument {
    ScriptArgument(const wchar_t* text) : text(text) {}
    ScriptArgument(std::wstring text) : text(std::move(text)) {}
    static ScriptArgument Number(LONG value) {
        ScriptArgument argument(L"");
        argument.number = value;
        argument.isNumber = true;
        return argument;
    }
    std::wstring text;
    LONG number = 0;
    bool isNumber = false;
};

class PageObject {
  public:
    explicit PageObject(const test_support::HaldenLibrary& halden);

    // Each call expects S_OK, as every member answers page script; a text
    // answer is a text, empty rather than null.
    void Call(const wchar_t* name, const std::vector<ScriptArgument>& arguments);
    std::wstring Text(const wchar_t* name, const std::vector<ScriptArgument>& arguments);
    LONG Integer(const wchar_t* name, const std::vector<ScriptArgument>& arguments);

  private:
    VARIANT Invoke(const wchar_t* name, const std::vector<ScriptArgument>& arguments);
    shared::win::ComPtr<IDispatch> object_;
};

}  // namespace exchange_test
