#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "installer/engine/settings_rules.h"
#include "installer/script/script_rules.h"

namespace {

using namespace installer::engine;

// Script switches as the profile reader answers them: names ignore case,
// and each key's kind says which values put it in force.
class Section {
  public:
    Section(std::initializer_list<std::pair<const std::string, int>> values) {
        for (auto& [key, value] : values) values_[Lower(key)] = value;
    }
    SwitchReader Reader() const {
        return [this](const installer::script::SwitchKey& key) {
            auto it = values_.find(Lower(key.name));
            return installer::script::IsSwitchInForce(key.kind,
                                                      it == values_.end() ? 0 : it->second);
        };
    }

  private:
    static std::string Lower(std::string text) {
        for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
    std::map<std::string, int> values_;
};

std::vector<std::wstring> Describe(const std::vector<ProfileWrite>& writes) {
    std::vector<std::wstring> lines;
    for (const auto& w : writes) lines.push_back(w.section + L"/" + w.key + L"=" + w.value);
    return lines;
}

TEST(CommonSettings, EachSwitchCountsOnlyWhenExactlyOne) {
    const struct {
        Section section;
        std::wstring profile;
        std::vector<std::wstring> writes;
    } cases[] = {
        {{{"AllowDllImport", 1}}, L"", {L"Experts/AllowDLLImport=1"}},
        {{{"AllowDLLImports", 1}}, L"", {L"Experts/AllowDLLImport=1"}},
        {{{"AllowDllImport", 2}, {"Enabled", 2}}, L"", {}},
        {{{"ExpertsEnable", 1}}, L"", {L"Experts/Enabled=1"}},
        {{{"ExpertsEnabled", 1}, {"Enabled", 1}}, L"", {L"Experts/Enabled=1"}},
        {{}, L"Trading", {L"Charts/ProfileLast=Trading"}},  // nothing goes to [Experts]
        {{{"EnableOnChartChange", 1},
          {"EnableOnAccountChange", 1},
          {"AllowDllImport", 1},
          {"EnableOnProfileChange", 1},
          {"Enabled", 1}},
         L"Default",
         {L"Experts/AllowDLLImport=1", L"Experts/Enabled=1", L"Experts/Account=0",
          L"Experts/Profile=0", L"Experts/Chart=0", L"Charts/ProfileLast=Default"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(CommonSettingsWrites(c.section.Reader(), c.profile)), c.writes);
    }
}

TEST(AfterInstallSteps, SwitchesAndTheJustInstalledCopy) {
    const struct {
        Section info;
        bool mt5Keys, justInstalled;
        AfterInstallSteps expected;
    } cases[] = {
        {{}, false, false, {}},
        {{{"SetNewInstallationMarker", 2}}, false, false, {true, false, false, false}},
        {{{"DoChartSymbolFixup", -1}}, false, false, {false, true, false, false}},
        {{{"HideHelp", 2}}, false, false, {false, false, true, false}},
        {{{"HideHelp2", 1}}, false, false, {}},  // a copy chosen in the dialog
        {{{"HideHelp2", 1}}, false, true, {false, false, true, false}},
        {{}, true, false, {false, false, false, true}},
    };
    for (const auto& c : cases) {
        auto steps = DecideAfterInstallSteps(c.info.Reader(), c.mt5Keys, c.justInstalled);
        EXPECT_EQ(steps.newInstallationMarker, c.expected.newInstallationMarker);
        EXPECT_EQ(steps.chartSymbolFixup, c.expected.chartSymbolFixup);
        EXPECT_EQ(steps.installationMarker, c.expected.installationMarker);
        EXPECT_EQ(steps.commonSettings, c.expected.commonSettings);
    }
}

TEST(DllImportNotice, ShownForTheSwitchOrAPackagedExpertsIni) {
    const std::vector<std::string> plain = {"a.ex4", "MQL4\\experts.ini"};
    const std::vector<std::string> withIni = {"a.ex4", "Experts.INI"};
    const struct {
        int noWarning, allow;
        const std::vector<std::string>* keys;
        bool shown;
    } cases[] = {
        {0, 0, &plain, false},  // a key with a folder part does not count
        {0, 1, &plain, true},    {0, 2, &plain, false}, {0, 0, &withIni, true},
        {1, 0, &withIni, false}, {1, 1, &plain, false}, {2, 0, &withIni, true},
    };
    for (const auto& c : cases) {
        // Both switches as the script spells them: [Settings] and [MT5Settings].
        Section script{{"NoExpertsIniWarning", c.noWarning}, {"AllowDllImport", c.allow}};
        EXPECT_EQ(DllImportNoticeNeeded(script.Reader(), *c.keys), c.shown)
            << c.noWarning << " " << c.allow;
    }
}

}  // namespace
