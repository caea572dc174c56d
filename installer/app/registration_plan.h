// The installer's own COM class as the registry knows it: a local server
// (the installer executable) below a classes root (HKLM\Software\Classes, or
// HKCU\Software\Classes for one user).
#pragma once

#include <string_view>

#include "shared/com_registration_plan.h"

namespace installer::app {

inline constexpr std::wstring_view kScriptClassId = L"{04B3AE66-673B-4A88-AEB3-F724ECF6F20B}";
inline constexpr std::wstring_view kScriptInterfaceId = L"{FA0479B8-9E0C-4C17-B801-187B0E6BDA84}";
inline constexpr std::wstring_view kTypeLibraryId = L"{4E743D78-BB8A-478A-A12F-75EF0FFD6533}";
inline constexpr std::wstring_view kApplicationId = L"{E1D004BC-0979-472C-BEDE-009E80551A73}";
inline constexpr std::wstring_view kScriptClassName = L"WBCustomizer";
inline constexpr std::wstring_view kScriptProgId = L"Tarnwick.WBCustomizer.1";
inline constexpr std::wstring_view kScriptIndependentProgId = L"Tarnwick.WBCustomizer";
inline constexpr std::wstring_view kExecutableName = L"Tarnwick.exe";

inline constexpr shared::ComClassIdentity kScriptServerClass{
    .classId = kScriptClassId,
    .className = kScriptClassName,
    .progId = kScriptProgId,
    .independentProgId = kScriptIndependentProgId,
    .typeLibraryId = kTypeLibraryId,
    .applicationId = kApplicationId,
    .applicationName = L"Tarnwick",
    .moduleFileName = kExecutableName,
    .kind = shared::ServerKind::LocalServer,
    .threadingModel = L"",
    .programmable = false,
};

}  // namespace installer::app
