// Every key of the installer script with its type, default and length limit,
// so that readers in every area agree on them. Limits count characters of the
// value; longer values are cut.
#pragma once

#include <cstddef>

namespace installer::script {

enum class SwitchKind {
    NonZero,     // in force when the integer value is not 0
    ExactlyOne,  // in force only when the integer value is 1 (2 leaves it off)
};

struct TextKey {
    const char* section;
    const char* name;
    const char* defaultValue;
    std::size_t limit;
};

struct IntegerKey {
    const char* section;
    const char* name;
    int defaultValue;
};

struct SwitchKey {
    const char* section;
    const char* name;
    SwitchKind kind;
};

// Section names of the list sections; their key names carry the data.
namespace sections {
inline constexpr const char* Delete = "Delete";
inline constexpr const char* Directories = "Directories";
inline constexpr const char* MT5Directories = "MT5Directories";
inline constexpr const char* Install = "Install";
inline constexpr const char* Run = "Run";
inline constexpr const char* MT5Settings = "MT5Settings";
inline constexpr const char* Text = "Text";
}  // namespace sections

// Value limits of the list sections whose values are used.
inline constexpr std::size_t kInstallValueLimit = 9998;
inline constexpr std::size_t kRunValueLimit = 9998;

// [Text] values are read as wide text.
inline constexpr std::size_t kTextValueLimit = 1998;

namespace keys {
// [Info]
inline constexpr TextKey Caption{"Info", "Caption", "MetaTrader 4", 999};
inline constexpr SwitchKey MT5{"Info", "MT5", SwitchKind::ExactlyOne};
inline constexpr SwitchKey MT4Only{"Info", "MT4Only", SwitchKind::NonZero};
inline constexpr IntegerKey PackageId{"Info", "PackageId", 0};
inline constexpr TextKey DownloadId{"Info", "DownloadId", "", 98};
inline constexpr IntegerKey InfoId{"Info", "InfoId", 1000};
inline constexpr TextKey LimitToBroker{"Info", "LimitToBroker", "", 98};
inline constexpr SwitchKey SetNewInstallationMarker{"Info", "SetNewInstallationMarker",
                                                    SwitchKind::NonZero};
inline constexpr SwitchKey DoChartSymbolFixup{"Info", "DoChartSymbolFixup", SwitchKind::NonZero};
inline constexpr SwitchKey HideHelp{"Info", "HideHelp", SwitchKind::NonZero};
inline constexpr SwitchKey HideHelp2{"Info", "HideHelp2", SwitchKind::NonZero};
inline constexpr SwitchKey InfoDisable{"Info", "InfoDisable", SwitchKind::NonZero};

// [DotNet]
inline constexpr IntegerKey VersionCheck{"DotNet", "VersionCheck", 0};

// [Licensing]
inline constexpr TextKey AgreementUrl{"Licensing", "AgreementUrl", "", 998};

// [MT4Install]
inline constexpr TextKey MT4Location{"MT4Install", "MT4Location", "", 998};

// [Webpages]
inline constexpr TextKey WebPage3{"Webpages", "WebPage3", "", 2047};

// [Messages]
inline constexpr TextKey MessageUrl1{"Messages", "MessageUrl1", "", 998};
inline constexpr TextKey MessageUrl2{"Messages", "MessageUrl2", "", 998};
inline constexpr TextKey MessageUrl3{"Messages", "MessageUrl3", "", 998};

// [Settings] of the script itself
inline constexpr SwitchKey NoExpertsIniWarning{"Settings", "NoExpertsIniWarning",
                                               SwitchKind::ExactlyOne};

// [MT5Settings]: applied when the section holds at least one key.
inline constexpr SwitchKey AllowDllImport{"MT5Settings", "AllowDllImport", SwitchKind::ExactlyOne};
inline constexpr SwitchKey AllowDLLImports{"MT5Settings", "AllowDLLImports",
                                           SwitchKind::ExactlyOne};
inline constexpr SwitchKey ExpertsEnabled{"MT5Settings", "ExpertsEnabled", SwitchKind::ExactlyOne};
inline constexpr SwitchKey Enabled{"MT5Settings", "Enabled", SwitchKind::ExactlyOne};
inline constexpr SwitchKey ExpertsEnable{"MT5Settings", "ExpertsEnable", SwitchKind::ExactlyOne};
inline constexpr SwitchKey EnableOnAccountChange{"MT5Settings", "EnableOnAccountChange",
                                                 SwitchKind::ExactlyOne};
inline constexpr SwitchKey EnableOnProfileChange{"MT5Settings", "EnableOnProfileChange",
                                                 SwitchKind::ExactlyOne};
inline constexpr SwitchKey EnableOnChartChange{"MT5Settings", "EnableOnChartChange",
                                               SwitchKind::ExactlyOne};
inline constexpr TextKey SetProfile{"MT5Settings", "SetProfile", "", 998};
}  // namespace keys

}  // namespace installer::script
