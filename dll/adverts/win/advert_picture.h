// Pictures of the advert overlays and the banner, loaded with the system's
// OLE picture loader (any format it knows: BMP, JPEG, GIF, PNG...) and kept as
// a bitmap of our own, so that the picture object can go at once.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

#include "shared/win/unique_gdi.h"

namespace halden::adverts {

struct Picture {
    shared::win::UniqueBitmap bitmap;
    int width = 0;
    int height = 0;
};

// Nothing when the bytes are not a picture or it yields no bitmap (an icon,
// a metafile). COM must be initialized on the calling thread.
std::optional<Picture> PictureFromBytes(const void* bytes, std::size_t size);
// A picture file or a web address of one.
std::optional<Picture> PictureFromPath(const std::wstring& pathOrAddress);

}  // namespace halden::adverts
