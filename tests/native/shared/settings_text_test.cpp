#include "shared/settings_text.h"

#include <gtest/gtest.h>

namespace {

using shared::SettingKey;
using shared::SettingsText;

constexpr SettingKey kList{"Script", "CallbackProgIDs", ""};
constexpr SettingKey kHost{"Servers", "PanelHost", "panels.example.com"};

TEST(SettingsText, FileValuesOverrideDefaults) {
    struct Case {
        const char* file;
        const char* host;  // Value(kHost)
    };
    const Case cases[] = {
        {"", "panels.example.com"},
        {"[Servers]\nPanelHost=other.example\n", "other.example"},
        {"\xEF\xBB\xBF[Servers]\r\nPanelHost = spaced.example \r\n", "spaced.example"},
        {"[servers]\npanelhost=lower.example", "lower.example"},
        {"[ Servers ]\n\tPanelHost\t=\ttabs.example", "tabs.example"},
        {"[Servers]\nPanelHost=first\nPanelHost=second\n", "second"},
        {"[Servers]\nPanelHost=\n", ""},  // present but empty: not the default
        {"[Servers]\nPanelHost=a=b\n", "a=b"},
        {"[Servers]\n; PanelHost=commented\n# PanelHost=also\n", "panels.example.com"},
        {"PanelHost=no.section\n", "panels.example.com"},
        {"[Other]\nPanelHost=wrong.section\n", "panels.example.com"},
        {"[Servers\nPanelHost=broken.header\n", "panels.example.com"},
        {"[Servers]\nPanelHost=x\n[Servers\nPanelHost=after.broken\n", "x"},
        {"[Servers]\n=no.key\nPanelHost\n", "panels.example.com"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(SettingsText(c.file).Value(kHost), c.host);
    }
}

TEST(SettingsText, ListsSplitOnSemicolonsAndDropEmptyEntries) {
    struct Case {
        const char* value;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"", {}},
        {"One.Class", {"One.Class"}},
        {"One.Class; Two.Class ;;Three", {"One.Class", "Two.Class", "Three"}},
        {" ; ;", {}},
        {"a,b", {"a,b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(shared::SplitSettingList(c.value), c.entries);
        EXPECT_EQ(SettingsText(std::string("[Script]\nCallbackProgIDs=") + c.value).List(kList),
                  c.entries);
    }
}

}  // namespace
