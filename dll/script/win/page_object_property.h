// The panel's page object as the chart frame window's hDocHandler property.
// MQL4 threads take the object from there while the panel thread may be
// dropping it, so reading the property and taking a reference happen under
// one lock, as do clearing the property and handing its reference on; a
// caller never holds a pointer whose object another thread may free.
//
//   Panel set-up:   StorePageObject(frame, page);
//   MQL4 export:    if (auto page = AcquirePageObject(frame)) page->Queues()...
//   Frame destroy:  if (auto page = TakePageObject(frame)) page->AttachBrowser(nullptr);
#pragma once

#include <windows.h>

#include "dll/script/win/wbcustomizer.h"
#include "shared/win/com_ptr.h"

namespace halden::script {

// The property holds the reference `page` brought; false (and `page` is
// released) when the property could not be set.
bool StorePageObject(HWND frame, shared::win::ComPtr<CWBCustomizer> page);

// A reference of the caller's own; none when the frame has no page object.
shared::win::ComPtr<CWBCustomizer> AcquirePageObject(HWND frame);

// Clears the property and gives its reference to the caller; none when there
// was nothing.
shared::win::ComPtr<CWBCustomizer> TakePageObject(HWND frame);

// As TakePageObject, only while the property holds `expected` (a panel
// letting go of its own page object, never of a newer panel's).
shared::win::ComPtr<CWBCustomizer> TakePageObjectIfSame(HWND frame, CWBCustomizer* expected);

}  // namespace halden::script
