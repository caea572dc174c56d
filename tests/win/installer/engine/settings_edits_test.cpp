// The terminal settings an installation writes: the two markers in the
// copy's terminal.ini, the common settings in both common.ini files, the
// markers at the end of a run and when the DLL-import notice is asked for
// (its message box: tests/win/installer/app/install_message_boxes_test.cpp).
#include <gtest/gtest.h>

#include <windows.h>

#include "installer/engine/win/settings_edits.h"
#include "shared/path_hash.h"
#include "tests/win/installer/engine/copy_fixture.h"

namespace {

using engine_test::CopyCase;
using engine_test::ProfileValue;

constexpr const wchar_t* kMissing = L"<missing>";

std::wstring MarkerOf(const CopyCase& copy) {
    std::string marker = shared::InstallationMarkerText(copy.CopyFolder());
    return std::wstring(marker.begin(), marker.end());
}

TEST(TerminalMarkers, WrittenAsTheSwitchesSay) {
    const struct {
        const char* name;
        std::string script;
        bool justInstalled;
        bool hasConfig;
        const wchar_t* lastScanTime;  // kMissing: removed; nullptr: untouched
        bool marker;
        bool result;
    } cases[] = {
        {"no switches", "", false, true, nullptr, false, true},
        {"new installation empties the time but keeps the key",
         "[Info]\nSetNewInstallationMarker=1\n", false, true, L"", false, true},
        {"HideHelp of 2 is in force", "[Info]\nHideHelp=2\n", false, true, nullptr, true, true},
        {"HideHelp2 passes over a copy chosen in the dialog", "[Info]\nHideHelp2=1\n", false, true,
         nullptr, false, true},
        {"HideHelp2 marks the copy the setup program installed", "[Info]\nHideHelp2=1\n", true,
         true, nullptr, true, true},
        {"markers follow a failed installation too",
         "[Info]\nHideHelp=1\nSetNewInstallationMarker=1\n[Install]\nmissing.ex4=,0\n", false, true,
         L"", true, false},
        {"a copy without a config folder is left alone",
         "[Info]\nHideHelp=1\nSetNewInstallationMarker=1\n", false, false, nullptr, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CopyCase copy;
        copy.WriteScript(c.script);
        if (c.hasConfig) {
            copy.AddCopyFile(L"config\\terminal.ini",
                             "[Settings]\r\nLastScanTime=1700000000\r\nOther=1\r\n");
        }
        EXPECT_EQ(copy.Install(c.justInstalled), c.result);
        std::wstring ini = copy.CopyPrefix() + L"config\\terminal.ini";
        if (!c.hasConfig) {
            EXPECT_FALSE(copy.InCopy(L"config\\terminal.ini").has_value());
            continue;
        }
        EXPECT_EQ(ProfileValue(ini, L"Settings", L"LastScanTime"),
                  c.lastScanTime ? c.lastScanTime : L"1700000000");
        if (c.lastScanTime && !*c.lastScanTime) {
            EXPECT_NE(copy.InCopy(L"config\\terminal.ini")->find("LastScanTime=\r\n"),
                      std::string::npos);
        }
        EXPECT_EQ(ProfileValue(ini, L"Settings", L"LastScanHash"),
                  c.marker ? MarkerOf(copy) : kMissing);
        EXPECT_EQ(ProfileValue(ini, L"Settings", L"Other"), L"1");
    }
}

TEST(TerminalMarkers, EndOfRunMarksEveryChosenCopyWithAFullPath) {
    for (const char* infoDisable : {"1", "0"}) {
        SCOPED_TRACE(infoDisable);
        CopyCase first, second;
        first.WriteScript(std::string("[Info]\nInfoDisable=") + infoDisable + "\n");
        first.AddCopyFolder(L"config");
        second.AddCopyFolder(L"config");
        installer::engine::WriteEndOfRunMarkers(
            first.Script(), {first.CopyFolder(), "relative-copy", second.CopyFolder() + "\\"});
        bool on = infoDisable[0] == '1';
        for (const CopyCase* copy : {&first, &second}) {
            EXPECT_EQ(ProfileValue(copy->CopyPrefix() + L"config\\terminal.ini", L"Settings",
                                   L"LastScanHash"),
                      on ? MarkerOf(*copy) : kMissing);
        }
    }
}

TEST(CommonSettings, BothFilesGetEachSwitchedSetting) {
    struct Value {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* value;
    };
    const struct {
        const char* name;
        std::string mt5Settings;
        std::vector<Value> values;
    } cases[] = {
        {"DLL imports",
         "AllowDllImport=1\n",
         {{L"Experts", L"AllowDLLImport", L"1"}, {L"Experts", L"Enabled", kMissing}}},
        {"DLL imports, plural key", "AllowDLLImports=1\n", {{L"Experts", L"AllowDLLImport", L"1"}}},
        {"only exactly 1 counts",
         "AllowDllImport=2\nEnabled=-1\nEnableOnChartChange=2\n",
         {{L"Experts", L"AllowDLLImport", kMissing},
          {L"Experts", L"Enabled", kMissing},
          {L"Experts", L"Chart", kMissing}}},
        {"only a profile writes nothing to [Experts]",
         "SetProfile=Trading\n",
         {{L"Charts", L"ProfileLast", L"Trading"}, {L"Experts", L"AllowDLLImport", kMissing}}},
        {"automated trading and its three conditions",
         "ExpertsEnable=1\nEnableOnAccountChange=1\nEnableOnProfileChange=1\n"
         "EnableOnChartChange=1\n",
         {{L"Experts", L"Enabled", L"1"},
          {L"Experts", L"Account", L"0"},
          {L"Experts", L"Profile", L"0"},
          {L"Experts", L"Chart", L"0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CopyCase copy;
        copy.WriteScript("[MT5Settings]\n" + c.mt5Settings);
        copy.AddCopyFolder(L"config");
        EXPECT_TRUE(copy.Install());
        // Neither file exists before: the writer creates both, the data
        // folder's in the skeleton's "Config".
        for (const std::wstring& file : {copy.CopyPrefix() + L"config\\common.ini",
                                         copy.DataFolder() + L"config\\common.ini"}) {
            for (const auto& v : c.values) {
                EXPECT_EQ(ProfileValue(file, v.section, v.key), v.value)
                    << file.c_str() << " " << v.key;
            }
        }
    }
}

TEST(CommonSettings, TheTerminalsUtf16FileStaysUtf16) {
    CopyCase copy;
    copy.WriteScript("[MT5Settings]\nAllowDllImport=1\n");
    ASSERT_TRUE(copy.Install());  // creates the data folder
    std::wstring existing = L"[Experts]\r\nAllowDLLImport=0\r\nLast=\u4E2D\r\n";
    std::string bytes = "\xFF\xFE";
    bytes.append(reinterpret_cast<const char*>(existing.data()), existing.size() * 2);
    engine_test::WriteFileAt(copy.DataFolder() + L"config\\common.ini", bytes);
    ASSERT_TRUE(copy.Install());
    std::wstring file = copy.DataFolder() + L"config\\common.ini";
    EXPECT_EQ(ProfileValue(file, L"Experts", L"AllowDLLImport"), L"1");
    EXPECT_EQ(ProfileValue(file, L"Experts", L"Last"), L"\u4E2D");
    EXPECT_EQ(copy.InData(L"config\\common.ini")->substr(0, 2), "\xFF\xFE");
}

TEST(DllImportNotice, ShownWhenThePackageTurnsDllImportsOn) {
    const struct {
        const char* name;
        std::string script;
        bool shown;
    } cases[] = {
        {"nothing about DLL imports", "[Install]\na.ex4=MQL4\n", false},
        {"the switch", "[MT5Settings]\nAllowDllImport=1\n", true},
        {"the switch in other letters", "[MT5Settings]\nALLOWDLLIMPORT=1\n", true},
        {"the plural switch has no notice of its own", "[MT5Settings]\nAllowDLLImports=1\n", false},
        {"a packaged experts.ini", "[Install]\nExperts.ini=config\n", true},
        {"an experts.ini in a subfolder does not count", "[Install]\nsub\\experts.ini=config\n",
         false},
        {"the package opts out", "[Settings]\nNoExpertsIniWarning=1\n[Install]\nexperts.ini=c\n",
         false},
        {"opting out needs exactly 1",
         "[Settings]\nNoExpertsIniWarning=2\n[MT5Settings]\nAllowDllImport=1\n", true},
    };
    for (const auto& c : cases) {
        for (bool answer : {true, false}) {
            SCOPED_TRACE(c.name);
            CopyCase copy;
            copy.WriteScript(c.script);
            copy.Observer().answer = answer;
            bool goOn = installer::engine::ConfirmDllImportNotice(copy.Script(), copy.Observer());
            if (!c.shown) {
                EXPECT_TRUE(goOn);
                EXPECT_TRUE(copy.Reports().empty()) << engine_test::Describe(copy.Reports());
                continue;
            }
            EXPECT_EQ(goOn, answer);
            EXPECT_EQ(copy.Reports(), (std::vector<engine_test::Report>{
                                          {engine_test::Report::Kind::DllImportQuestion, {}, {}}}))
                << engine_test::Describe(copy.Reports());
            EXPECT_TRUE(copy.Messages().empty()) << test_support::Describe(copy.Messages()).c_str();
        }
    }
}

}  // namespace
