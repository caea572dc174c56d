#include "dll/adverts/win/advert_fetch.h"

#include <windows.h>
#include <msxml2.h>
#include <oleauto.h>

#include "shared/win/com_ptr.h"
#include "shared/win/unique_bstr.h"
#include "shared/win/unique_variant.h"

namespace halden::adverts {
namespace {

// mingw's uuid library lacks it.
constexpr IID kIidXmlHttpRequest = {
    0xED8C108D, 0x4349, 0x11D2, {0x91, 0xA4, 0x00, 0xC0, 0x4F, 0x79, 0x69, 0xE8}};

shared::win::ComPtr<IXMLHTTPRequest> CreateRequest() {
    shared::win::ComPtr<IXMLHTTPRequest> request;
    CLSID clsid;
    if (FAILED(::CLSIDFromProgID(L"Msxml2.XMLHTTP.3.0", &clsid))) return request;
    if (FAILED(::CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, kIidXmlHttpRequest,
                                  request.receiveVoid()))) {
        return {};
    }
    return request;
}

bool SetHeader(IXMLHTTPRequest* request, const wchar_t* name, const std::wstring& value) {
    auto header = shared::win::MakeBstr(name);
    auto text = shared::win::MakeBstr(value);
    if (!header || (!text && !value.empty())) return false;
    return SUCCEEDED(request->setRequestHeader(header.get(), text.get()));
}

// S_OK with a text: the header came; anything else (S_FALSE, an error): it
// did not.
std::optional<std::wstring> ResponseHeader(IXMLHTTPRequest* request, const wchar_t* name) {
    auto header = shared::win::MakeBstr(name);
    if (!header) return std::nullopt;
    BSTR value = nullptr;
    if (request->getResponseHeader(header.get(), &value) != S_OK || !value) {
        if (value) ::SysFreeString(value);
        return std::nullopt;
    }
    std::wstring text(value, ::SysStringLen(value));
    ::SysFreeString(value);
    return text;
}

std::optional<Picture> PictureOfBody(const VARIANT& body) {
    if (body.vt != (VT_ARRAY | VT_UI1) || !body.parray) return std::nullopt;
    SAFEARRAY* array = body.parray;
    if (::SafeArrayGetDim(array) != 1) return std::nullopt;
    LONG lower = 0, upper = -1;
    if (FAILED(::SafeArrayGetLBound(array, 1, &lower)) ||
        FAILED(::SafeArrayGetUBound(array, 1, &upper)) || upper < lower) {
        return std::nullopt;
    }
    void* data = nullptr;
    if (FAILED(::SafeArrayAccessData(array, &data))) return std::nullopt;
    std::optional<Picture> picture;
    try {
        picture = PictureFromBytes(data, static_cast<std::size_t>(upper - lower) + 1);
    } catch (...) {
        ::SafeArrayUnaccessData(array);
        throw;
    }
    ::SafeArrayUnaccessData(array);
    return picture;
}

}  // namespace

std::optional<AdvertResponse> FetchAdvert(const std::wstring& address,
                                          const AdvertRequestHeaders& headers) {
    if (address.empty()) return std::nullopt;
    auto request = CreateRequest();
    if (!request) return std::nullopt;
    auto method = shared::win::MakeBstr(L"GET");
    auto url = shared::win::MakeBstr(address);
    if (!method || !url) return std::nullopt;
    VARIANT synchronous;
    ::VariantInit(&synchronous);
    synchronous.vt = VT_BOOL;
    synchronous.boolVal = VARIANT_FALSE;
    if (FAILED(request->open(method.get(), url.get(), synchronous, shared::win::LeftOutArgument(),
                             shared::win::LeftOutArgument()))) {
        return std::nullopt;
    }
    if (!SetHeader(request.get(), L"DA4Ruveze", L"DA4Ruveze") ||
        !SetHeader(request.get(), L"Subscriber-Cookie", headers.subscriberCookie) ||
        !SetHeader(request.get(), L"MT-Language", headers.language)) {
        return std::nullopt;
    }
    VARIANT noBody;
    ::VariantInit(&noBody);
    if (FAILED(request->send(noBody))) return std::nullopt;
    LONG status = 0;
    if (FAILED(request->get_status(&status)) || status != 200) return std::nullopt;
    shared::win::UniqueVariant body;
    if (FAILED(request->get_responseBody(body.get()))) return std::nullopt;
    std::optional<Picture> picture = PictureOfBody(*body);
    if (!picture) return std::nullopt;
    AdvertResponse response;
    response.picture = std::move(*picture);
    response.imageUrl = ResponseHeader(request.get(), L"imageurl");
    response.imageUrlData = ResponseHeader(request.get(), L"imageurldata");
    response.corner = ResponseHeader(request.get(), L"corner");
    return response;
}

}  // namespace halden::adverts
