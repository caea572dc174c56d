#include <gtest/gtest.h>

#include <algorithm>

#include "installer/app/registration_plan.h"
#include "installer/app/server_switches.h"

namespace {

using namespace installer::app;
using shared::RegistryEntry;
using shared::ServerRegistration;
using shared::ServerRegistrationFor;

TEST(ServerSwitches, WholeWordsAfterADashOrSlash) {
    const struct {
        std::wstring commandLine;
        ServerSwitch found;
    } cases[] = {
        {L"", ServerSwitch::None},
        {L"C:\\Program Files\\MetaTrader 4", ServerSwitch::None},
        {L"/RegServer", ServerSwitch::RegServer},
        {L"-regserver", ServerSwitch::RegServer},
        {L"\"C:\\pkg\\Tarnwick.exe\" /UnregServer", ServerSwitch::UnregServer},
        {L"Tarnwick.exe /RegServerPerUser", ServerSwitch::RegServerPerUser},
        {L"Tarnwick.exe -UNREGSERVERPERUSER", ServerSwitch::UnregServerPerUser},
        {L"x /RegServer\t/UnregServer", ServerSwitch::RegServer},
        // Not whole words.
        {L"/RegServerX", ServerSwitch::None},
        {L"/RegServer,", ServerSwitch::None},
        {L"\"/RegServer\"", ServerSwitch::None},
        {L"RegServer", ServerSwitch::None},
        {L"/ RegServer", ServerSwitch::None},
        // A dash inside a folder name is no switch; a later one still counts.
        {L"C:\\my-RegServer\\x -RegServer", ServerSwitch::RegServer},
        {L"C:\\my-RegServer", ServerSwitch::RegServer},
        {L"C:\\path/Embedding", ServerSwitch::None},
        {L"/", ServerSwitch::None},
        {L"-", ServerSwitch::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindServerSwitch(c.commandLine), c.found) << c.commandLine;
    }
}

TEST(ServerRegistration, LocalServerIsTheQuotedExecutable) {
    const ServerRegistration plan =
        ServerRegistrationFor(kScriptServerClass, L"C:\\Program Files\\Pkg\\Tarnwick.exe");
    const std::wstring classKey = L"CLSID\\" + std::wstring(kScriptClassId);
    const auto value = [&](const std::wstring& key, const std::wstring& name = L"") {
        for (const RegistryEntry& entry : plan.writes) {
            if (entry.key == key && entry.valueName == name) return entry.value;
        }
        return std::optional<std::wstring>();
    };
    EXPECT_EQ(value(classKey + L"\\LocalServer32"), L"\"C:\\Program Files\\Pkg\\Tarnwick.exe\"");
    EXPECT_EQ(value(classKey + L"\\TypeLib"), std::wstring(kTypeLibraryId));
    EXPECT_EQ(value(classKey, L"AppID"), std::wstring(kApplicationId));
    EXPECT_EQ(value(L"Tarnwick.WBCustomizer\\CLSID"), std::wstring(kScriptClassId));
    EXPECT_EQ(value(L"Tarnwick.WBCustomizer.1\\CLSID"), std::wstring(kScriptClassId));
    EXPECT_EQ(value(L"Tarnwick.WBCustomizer\\CurVer"), L"Tarnwick.WBCustomizer.1");
    EXPECT_EQ(value(L"AppID\\Tarnwick.exe", L"AppID"), std::wstring(kApplicationId));
}

TEST(ServerRegistration, RemovalCoversEveryWrittenTreeButTheSharedRoots) {
    const ServerRegistration plan = ServerRegistrationFor(kScriptServerClass, L"C:\\Tarnwick.exe");
    for (const RegistryEntry& entry : plan.writes) {
        const bool removed =
            std::any_of(plan.removals.begin(), plan.removals.end(), [&](const std::wstring& tree) {
                return entry.key == tree || entry.key.starts_with(tree + L"\\");
            });
        EXPECT_TRUE(removed) << entry.key;
    }
    for (const std::wstring& tree : plan.removals) {
        EXPECT_NE(tree, L"CLSID");
        EXPECT_NE(tree, L"AppID");
        EXPECT_NE(tree.find_first_not_of(L"\\"), std::wstring::npos);
    }
}

}  // namespace
