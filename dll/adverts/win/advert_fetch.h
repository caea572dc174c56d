// One request to an advert server: a synchronous GET with the system's
// XMLHTTP object and the three headers the servers expect, answered by an
// image and the instructions in its response headers.
#pragma once

#include <optional>
#include <string>

#include "dll/adverts/win/advert_picture.h"

namespace halden::adverts {

struct AdvertRequestHeaders {
    std::wstring subscriberCookie;  // the computer identifier
    std::wstring language;          // the terminal's language name
};

struct AdvertResponse {
    Picture picture;
    // Each absent from the response stays nothing.
    std::optional<std::wstring> imageUrl;
    std::optional<std::wstring> imageUrlData;
    std::optional<std::wstring> corner;
};

// Nothing unless the status is 200 and the body is a picture. COM must be
// initialized on the calling thread; the call blocks it for the whole
// exchange.
std::optional<AdvertResponse> FetchAdvert(const std::wstring& address,
                                          const AdvertRequestHeaders& headers);

}  // namespace halden::adverts
