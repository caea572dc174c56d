#include "installer/app/dotnet_rules.h"

#include <cwchar>

namespace installer::app {

std::optional<std::string> DotNetRegistryFolder(int versionCheck) {
    switch (versionCheck) {
        case 200:
            return "v2.0.50727";
        case 300:
            return "v3.0";
        case 350:
            return "v3.5";
        case 400:
            return "v4";
        default:
            return std::nullopt;
    }
}

std::wstring DotNetQuestion(int versionCheck) {
    // Integer arithmetic, so the decimal point never follows a locale.
    const long long value = versionCheck;
    const long long hundredths = value < 0 ? -value : value;
    wchar_t version[32];
    std::swprintf(version, sizeof version / sizeof version[0], L"%ls%lld.%02lld",
                  value < 0 ? L"-" : L"", hundredths / 100, hundredths % 100);
    return std::wstring(L"This software requires version ") + version +
           L" of the Microsoft .NET Framework, which does not appear to be present. You can "
           L"install this software, but it may not work until the .NET Framework is "
           L"installed.\r\n\r\nContinue anyway?";
}

}  // namespace installer::app
