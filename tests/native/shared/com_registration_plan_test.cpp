#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shared/com_registration_plan.h"

namespace shared {

// Readable failures: the entries as key, value name and value.
void PrintTo(const RegistryEntry& entry, std::ostream* out) {
    const auto narrow = [](const std::wstring& text) {
        return std::string(text.begin(), text.end());
    };
    *out << narrow(entry.key) << " [" << narrow(entry.valueName) << "] = "
         << (entry.value ? "\"" + narrow(*entry.value) + "\"" : std::string("(key only)"));
}

}  // namespace shared

namespace {

using namespace shared;

constexpr wchar_t kClassKey[] = L"CLSID\\{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}";
constexpr wchar_t kModule[] = L"C:\\Program Files\\Vendor\\Sample.dll";

ComClassIdentity SampleClass(ServerKind kind, std::wstring_view threadingModel, bool programmable) {
    return {
        .classId = L"{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}",
        .className = L"Sample Class",
        .progId = L"Vendor.Sample.2",
        .independentProgId = L"Vendor.Sample",
        .typeLibraryId = L"{11111111-2222-3333-4444-555555555555}",
        .applicationId = L"{66666666-7777-8888-9999-AAAAAAAAAAAA}",
        .applicationName = L"Vendor",
        .moduleFileName = L"Sample.dll",
        .kind = kind,
        .threadingModel = threadingModel,
        .programmable = programmable,
    };
}

// The class key and what lies below it: where the kinds of server differ.
std::vector<RegistryEntry> ClassEntries(const ServerRegistration& plan) {
    const std::wstring classKey = kClassKey;
    std::vector<RegistryEntry> found;
    for (const RegistryEntry& entry : plan.writes) {
        if (entry.key == classKey || entry.key.starts_with(classKey + L"\\")) {
            found.push_back(entry);
        }
    }
    return found;
}

TEST(ComRegistrationPlan, ServerKindDecidesTheServerKeyAndTheClassValues) {
    const std::wstring c = kClassKey;
    const RegistryEntry name{c, L"", L"Sample Class"};
    const RegistryEntry appId{c, L"AppID", L"{66666666-7777-8888-9999-AAAAAAAAAAAA}"};
    const RegistryEntry progId{c + L"\\ProgID", L"", L"Vendor.Sample.2"};
    const RegistryEntry independent{c + L"\\VersionIndependentProgID", L"", L"Vendor.Sample"};
    const RegistryEntry programmable{c + L"\\Programmable", L"", std::nullopt};
    const RegistryEntry inproc{c + L"\\InprocServer32", L"", kModule};
    const RegistryEntry local{c + L"\\LocalServer32", L"", L"\"" + std::wstring(kModule) + L"\""};
    const RegistryEntry typeLib{c + L"\\TypeLib", L"", L"{11111111-2222-3333-4444-555555555555}"};
    const struct {
        const char* what;
        ComClassIdentity identity;
        std::vector<RegistryEntry> expected;
    } cases[] = {
        {"in-process, apartment, programmable",
         SampleClass(ServerKind::InProcess, L"Apartment", true),
         {name,
          progId,
          independent,
          programmable,
          inproc,
          {c + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
          typeLib}},
        {"in-process without a threading model",
         SampleClass(ServerKind::InProcess, L"", false),
         {name, progId, independent, inproc, typeLib}},
        {"local server",
         SampleClass(ServerKind::LocalServer, L"", false),
         {name, appId, progId, independent, local, typeLib}},
        // A local server's apartments are its own affair.
        {"local server given a threading model",
         SampleClass(ServerKind::LocalServer, L"Both", true),
         {name, appId, progId, independent, programmable, local, typeLib}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const ServerRegistration plan = ServerRegistrationFor(test.identity, kModule);
        EXPECT_EQ(ClassEntries(plan), test.expected);
        for (const RegistryEntry& entry : plan.writes) {
            const bool removed = std::any_of(
                plan.removals.begin(), plan.removals.end(), [&](const std::wstring& tree) {
                    return entry.key == tree || entry.key.starts_with(tree + L"\\");
                });
            EXPECT_TRUE(removed) << std::string(entry.key.begin(), entry.key.end());
        }
    }
}

}  // namespace
