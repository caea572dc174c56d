#include "dll/adverts/win/advert_picture.h"

#include <objbase.h>
#include <ocidl.h>
#include <olectl.h>

#include <cstring>

#include "shared/win/com_ptr.h"
#include "shared/win/unique_bstr.h"

namespace halden::adverts {
namespace {

// The bitmap of a loaded picture, copied: the picture object owns its own.
std::optional<Picture> CopyBitmapOf(IPicture* picture) {
    SHORT type = PICTYPE_UNINITIALIZED;
    if (FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP) return std::nullopt;
    OLE_HANDLE handle = 0;
    if (FAILED(picture->get_Handle(&handle)) || !handle) return std::nullopt;
    HBITMAP source = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
    Picture copy;
    copy.bitmap.reset(static_cast<HBITMAP>(::CopyImage(source, IMAGE_BITMAP, 0, 0, 0)));
    if (!copy.bitmap) return std::nullopt;
    BITMAP facts{};
    if (!::GetObjectW(copy.bitmap.get(), sizeof facts, &facts)) return std::nullopt;
    copy.width = facts.bmWidth;
    copy.height = facts.bmHeight < 0 ? -facts.bmHeight : facts.bmHeight;
    if (copy.width <= 0 || copy.height <= 0) return std::nullopt;
    return copy;
}

struct GlobalMemoryTraits {
    using Value = HGLOBAL;
    static Value Invalid() { return nullptr; }
    static bool IsValid(Value v) { return v != nullptr; }
    static void Free(Value v) { ::GlobalFree(v); }
};

}  // namespace

std::optional<Picture> PictureFromBytes(const void* bytes, std::size_t size) {
    if (!bytes || size == 0 || size > 0x7FFFFFFF) return std::nullopt;
    shared::win::UniqueResource<GlobalMemoryTraits> memory(::GlobalAlloc(GMEM_MOVEABLE, size));
    if (!memory) return std::nullopt;
    void* target = ::GlobalLock(memory.get());
    if (!target) return std::nullopt;
    std::memcpy(target, bytes, size);
    ::GlobalUnlock(memory.get());
    shared::win::ComPtr<IStream> stream;
    // The stream owns the memory from here on.
    if (FAILED(::CreateStreamOnHGlobal(memory.get(), TRUE, stream.receive())) || !stream) {
        return std::nullopt;
    }
    memory.release();
    shared::win::ComPtr<IPicture> picture;
    if (FAILED(::OleLoadPicture(stream.get(), static_cast<LONG>(size), FALSE, IID_IPicture,
                                picture.receiveVoid())) ||
        !picture) {
        return std::nullopt;
    }
    return CopyBitmapOf(picture.get());
}

std::optional<Picture> PictureFromPath(const std::wstring& pathOrAddress) {
    if (pathOrAddress.empty()) return std::nullopt;
    auto path = shared::win::MakeBstr(pathOrAddress);
    if (!path) return std::nullopt;
    shared::win::ComPtr<IPicture> picture;
    if (FAILED(
            ::OleLoadPicturePath(path.get(), nullptr, 0, 0, IID_IPicture, picture.receiveVoid())) ||
        !picture) {
        return std::nullopt;
    }
    return CopyBitmapOf(picture.get());
}

}  // namespace halden::adverts
