// Which names the global store refuses: the library's own property names in
// any spelling the system takes for the same name, and nothing else.
#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dll/exchange/reserved_property_names.h"

namespace {

using halden::exchange::IsReservedPropertyName;

TEST(ReservedPropertyNames, FixedNamesInAnyCaseAndLookAlikesAreRefused) {
    const struct {
        const wchar_t* name;
        bool reserved;
    } cases[] = {
        {L"FocusHandler", true},
        {L"focushandler", true},
        {L"FOCUSHANDLER", true},
        {L"OldWndProc", true},
        {L"oldwndproc", true},
        {L"OriginalMT4MainWndProc", true},
        {L"CustomizationData", true},
        {L"hDocHandler", true},
        {L"HDOCHANDLER", true},
        {L"SMode_Reinstated", true},
        {L"indrag-cursory", true},
        {L"CHg", true},
        {L"pmax", true},
        // Characters the system capitalizes to an ASCII letter.
        {L"Focu\u017FHandler", true},       // long s
        {L"Cl\u0131ckUrl", true},           // dotless i
        {L"B\u0131oc\u212AAdvert", false},  // folds to "BiocKAdvert"
        {L"Bloc\u212AAdvert", true},        // Kelvin sign
        // Names of pages and programs.
        {L"", false},
        {L"GlobalSetting_Language", false},  // the store's own, meant for pages
        {L"FocusHandler2", false},
        {L"FocusHandle", false},
        {L" FocusHandler", false},
        {L"Old WndProc", false},
        {L"SMode-Reinstated", false},
        {L"Fo\u00e7usHandler", false},  // a letter of another alphabet stays itself
        {L"Colour", false},
        {L"Test", true},
        {L"Tests", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsReservedPropertyName(c.name), c.reserved)
            << std::string(c.name, c.name + std::wcslen(c.name));
    }
}

// Every name an area declares in its property_names.h is in the list, so that
// a name added there cannot be planted through the store.
TEST(ReservedPropertyNames, EveryDeclaredNameIsReserved) {
    const std::regex declaration(R"re(inline\s+constexpr\s+char\s+\w+\[\]\s*=\s*"([^"]*)")re");
    std::vector<std::string> declared;
    for (const auto& area : std::filesystem::directory_iterator(DLL_SOURCE_FOLDER)) {
        std::ifstream header(area.path() / "property_names.h");
        if (!header) continue;
        std::stringstream text;
        text << header.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end;
             ++it) {
            declared.push_back((*it)[1]);
        }
    }
    ASSERT_FALSE(declared.empty()) << "the headers were not found or not read";
    for (const std::string& name : declared) {
        EXPECT_TRUE(IsReservedPropertyName(std::wstring(name.begin(), name.end()))) << name;
    }
}

}  // namespace
