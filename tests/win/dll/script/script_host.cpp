#include "tests/win/dll/script/script_host.h"

#include <atomic>
#include <stdexcept>

#include "shared/win/unique_bstr.h"

namespace script_tests {

using shared::win::ComPtr;

std::wstring ScriptValue::Text() const {
    VARIANT copy;
    ::VariantInit(&copy);
    if (FAILED(::VariantChangeType(&copy, const_cast<VARIANT*>(&value_), VARIANT_ALPHABOOL,
                                   VT_BSTR))) {
        throw std::runtime_error("script value is not text");
    }
    std::wstring text(shared::win::ViewOf(copy.bstrVal));
    ::VariantClear(&copy);
    return text;
}

long ScriptValue::Integer() const {
    VARIANT copy;
    ::VariantInit(&copy);
    if (FAILED(::VariantChangeType(&copy, const_cast<VARIANT*>(&value_), 0, VT_I4))) {
        throw std::runtime_error("script value is not a number");
    }
    return copy.lVal;
}

class ScriptHost::Site final : public IActiveScriptSite {
  public:
    Site(IDispatch* object, std::wstring name) : object_(object), name_(std::move(name)) {}

    std::wstring lastError;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IActiveScriptSite) {
            *out = static_cast<IActiveScriptSite*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetLCID(LCID* lcid) override {
        *lcid = LOCALE_USER_DEFAULT;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetItemInfo(LPCOLESTR name, DWORD mask, IUnknown** item,
                                          ITypeInfo** info) override {
        if (item) *item = nullptr;
        if (info) *info = nullptr;
        if (name_ != name) return TYPE_E_ELEMENTNOTFOUND;
        if ((mask & SCRIPTINFO_IUNKNOWN) && item) {
            object_->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(item));
        }
        if ((mask & SCRIPTINFO_ITYPEINFO) && info) {
            HRESULT hr = object_->GetTypeInfo(0, LOCALE_USER_DEFAULT, info);
            if (FAILED(hr)) return hr;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDocVersionString(BSTR* version) override {
        *version = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnStateChange(SCRIPTSTATE) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnScriptError(IActiveScriptError* error) override {
        EXCEPINFO info{};
        lastError = L"script error";
        if (error && SUCCEEDED(error->GetExceptionInfo(&info))) {
            if (info.bstrDescription) lastError = info.bstrDescription;
            wchar_t code[16];
            ::swprintf(code, 16, L" (0x%08lX)", static_cast<unsigned long>(info.scode));
            lastError += code;
            ::SysFreeString(info.bstrSource);
            ::SysFreeString(info.bstrDescription);
            ::SysFreeString(info.bstrHelpFile);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnEnterScript() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnLeaveScript() override { return S_OK; }

  private:
    ~Site() = default;
    std::atomic<ULONG> references_{1};
    ComPtr<IDispatch> object_;
    std::wstring name_;
};

ScriptHost::ScriptHost(IDispatch* object, std::wstring name) : site_(new Site(object, name)) {
    CLSID jscript{};
    if (FAILED(::CLSIDFromProgID(L"JScript", &jscript)) ||
        FAILED(::CoCreateInstance(jscript, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript,
                                  engine_.receiveVoid())) ||
        FAILED(engine_.As(parser_, __uuidof(IActiveScriptParse))) || FAILED(parser_->InitNew()) ||
        FAILED(engine_->SetScriptSite(site_)) ||
        FAILED(engine_->AddNamedItem(name.c_str(), SCRIPTITEM_ISVISIBLE)) ||
        FAILED(engine_->SetScriptState(SCRIPTSTATE_CONNECTED))) {
        if (engine_) engine_->Close();
        site_->Release();
        throw std::runtime_error("JScript engine could not be started");
    }
}

ScriptHost::~ScriptHost() {
    engine_->Close();
    parser_.reset();
    engine_.reset();
    site_->Release();
}

HRESULT ScriptHost::Evaluate(const std::wstring& expression, ScriptValue& result) {
    site_->lastError.clear();
    EXCEPINFO exception{};
    HRESULT hr = parser_->ParseScriptText(expression.c_str(), nullptr, nullptr, nullptr, 0, 0,
                                          SCRIPTTEXT_ISEXPRESSION, result.receive(), &exception);
    ::SysFreeString(exception.bstrSource);
    ::SysFreeString(exception.bstrDescription);
    ::SysFreeString(exception.bstrHelpFile);
    return hr;
}

HRESULT ScriptHost::Run(const std::wstring& statements) {
    site_->lastError.clear();
    EXCEPINFO exception{};
    HRESULT hr = parser_->ParseScriptText(statements.c_str(), nullptr, nullptr, nullptr, 0, 0, 0,
                                          nullptr, &exception);
    ::SysFreeString(exception.bstrSource);
    ::SysFreeString(exception.bstrDescription);
    ::SysFreeString(exception.bstrHelpFile);
    return hr;
}

const std::wstring& ScriptHost::LastError() const {
    return site_->lastError;
}

}  // namespace script_tests
