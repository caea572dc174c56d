// A JScript engine of the system with one named object, the way a page sees
// window.external: tests call an object's members by name from real script,
// so the type library, DISPIDs, property get/put and [out, retval] results
// are exercised as a page uses them. Run it on a thread that initialised COM
// as a single-threaded apartment.
#pragma once

#include <windows.h>
#include <activscp.h>

#include <string>

#include "shared/win/com_ptr.h"

namespace script_tests {

// A VARIANT owned by the test.
class ScriptValue {
  public:
    ScriptValue() { ::VariantInit(&value_); }
    ~ScriptValue() { ::VariantClear(&value_); }
    ScriptValue(const ScriptValue&) = delete;
    ScriptValue& operator=(const ScriptValue&) = delete;

    VARIANT* receive() {
        ::VariantClear(&value_);
        return &value_;
    }
    const VARIANT& get() const { return value_; }
    VARTYPE type() const { return value_.vt; }
    // Converted as the script would; throws when it cannot be.
    std::wstring Text() const;
    long Integer() const;
    bool IsObject() const { return value_.vt == VT_DISPATCH && value_.pdispVal; }

  private:
    VARIANT value_;
};

class ScriptHost {
  public:
    // `object` is visible to the script under `name`; its type information
    // comes from the object's IDispatch::GetTypeInfo.
    explicit ScriptHost(IDispatch* object, std::wstring name = L"external");
    ~ScriptHost();
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    // Evaluates one expression. On a script error the result is empty and
    // LastError() describes it.
    HRESULT Evaluate(const std::wstring& expression, ScriptValue& result);
    // Runs statements.
    HRESULT Run(const std::wstring& statements);
    const std::wstring& LastError() const;

  private:
    class Site;
    Site* site_;  // owned through its COM reference count
    shared::win::ComPtr<IActiveScript> engine_;
    shared::win::ComPtr<IActiveScriptParse> parser_;
};

}  // namespace script_tests
