#include "dll/script/win/page_object_property.h"

#include <mutex>

#include "dll/script/property_names.h"
#include "dll/core/win/window_properties.h"

namespace halden::script {
namespace {

using shared::win::ComPtr;

std::mutex& PropertyLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

bool StorePageObject(HWND frame, ComPtr<CWBCustomizer> page) {
    ComPtr<CWBCustomizer> previous;
    {
        std::lock_guard guard(PropertyLock());
        previous = ComPtr<CWBCustomizer>::Attach(
            GetWindowPropertyAs<CWBCustomizer*>(frame, property::kDocHandler));
        if (!SetWindowPropertyTo(frame, property::kDocHandler, page.get())) {
            previous.Detach();  // still held by the property
            return false;
        }
        page.Detach();  // now held by the property
    }
    return true;  // `previous`, if any, is released outside the lock
}

ComPtr<CWBCustomizer> AcquirePageObject(HWND frame) {
    std::lock_guard guard(PropertyLock());
    return ComPtr<CWBCustomizer>(GetWindowPropertyAs<CWBCustomizer*>(frame, property::kDocHandler));
}

ComPtr<CWBCustomizer> TakePageObject(HWND frame) {
    std::lock_guard guard(PropertyLock());
    auto* page = GetWindowPropertyAs<CWBCustomizer*>(frame, property::kDocHandler);
    if (page) ClearWindowProperty(frame, property::kDocHandler);
    return ComPtr<CWBCustomizer>::Attach(page);
}

ComPtr<CWBCustomizer> TakePageObjectIfSame(HWND frame, CWBCustomizer* expected) {
    std::lock_guard guard(PropertyLock());
    auto* page = GetWindowPropertyAs<CWBCustomizer*>(frame, property::kDocHandler);
    if (!page || page != expected) return nullptr;
    ClearWindowProperty(frame, property::kDocHandler);
    return ComPtr<CWBCustomizer>::Attach(page);
}

}  // namespace halden::script
