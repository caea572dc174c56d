// Halden's COM class as the registry knows it: an in-process server below a
// classes root (HKLM\Software\Classes or HKCU\Software\Classes).
#pragma once

#include "shared/com_registration_plan.h"

namespace halden::com {

inline constexpr shared::ComClassIdentity kPageObjectClass{
    .classId = L"{A8308A61-076F-4C9A-A58F-2078BEC011F8}",
    .className = L"WBCustomizer Class",
    .progId = L"Halden.WBCustomizer.1",
    .independentProgId = L"Halden.WBCustomizer",
    .typeLibraryId = L"{566200F6-3C59-4898-9CBD-053E069FA90F}",
    .applicationId = L"{E8C630DB-5CAF-4CAE-BBB1-72DBF1E36333}",
    .applicationName = L"Halden",
    .moduleFileName = L"Halden.DLL",
    .kind = shared::ServerKind::InProcess,
    .threadingModel = L"Apartment",
    .programmable = true,
};

}  // namespace halden::com
