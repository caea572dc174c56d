// Which .NET Framework a package requires, and how the user is asked when it
// seems to be missing.
#pragma once

#include <optional>
#include <string>

namespace installer::app {

// The registry folder below "SOFTWARE\Microsoft\NET Framework Setup\NDP\"
// that shows the version is present; none for values that ask for no check.
std::optional<std::string> DotNetRegistryFolder(int versionCheck);

inline constexpr wchar_t kDotNetRegistryRoot[] = L"SOFTWARE\\Microsoft\\NET Framework Setup\\NDP\\";
inline constexpr wchar_t kDotNetQuestionCaption[] = L".NET Framework";

// The question with the version written as versionCheck / 100, two decimals.
std::wstring DotNetQuestion(int versionCheck);

}  // namespace installer::app
