// What an installation that cannot place a file reports: which report, with
// which path, key and text, and what each does to the result. How the
// installer shows them is tested with its message boxes
// (tests/win/installer/app/install_message_boxes_test.cpp).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <optional>
#include <vector>

#include "tests/win/installer/engine/copy_fixture.h"

namespace {

using engine_test::CopyCase;
using engine_test::Report;
using Kind = engine_test::Report::Kind;

const std::wstring kInUseEnglish =
    L"File install failed. Please check that this copy of MetaTrader is NOT currently "
    L"running.\r\n\r\nFiles cannot be updated if they are currently in use by MetaTrader.";

// "<missing>" stands for the package folder + "missing.ex4".
constexpr const wchar_t* kMissingPath = L"<missing>";

TEST(InstallMessages, EachFailureShowsItsMessageAndSetsTheResult) {
    const struct {
        const char* name;
        std::string install;
        bool result;
        std::vector<Report> reports;
    } cases[] = {
        {"missing package file",
         "missing.ex4=,0\na.ex4=,0\n",
         false,
         {{Kind::MissingPackageFile, kMissingPath, {}}}},
        {"missing file with an empty value",
         "missing.ex4=\n",
         false,
         {{Kind::MissingPackageFile, kMissingPath, {}}}},
        {"no destination", "a.ex4=\nb.ex4=,0\n", true, {{Kind::NoDestination, L"a.ex4", {}}}},
        {"two levels below a missing folder",
         "a.ex4=Nope\\Deeper\nb.ex4=,0\n",
         false,
         {{Kind::FileInUse, L"a.ex4", kInUseEnglish}}},
        {"two failing entries, two messages",
         "a.ex4=Nope\\Deeper\nb.ex4=Nope\\Other\n",
         false,
         {{Kind::FileInUse, L"a.ex4", kInUseEnglish}, {Kind::FileInUse, L"b.ex4", kInUseEnglish}}},
        {"flag 1 lets a copy fail quietly", "a.ex4=Nope\\Deeper,1\nb.ex4=,0\n", true, {}},
        {"an entry for other copies is not tried", "a.ex4=Nope\\Deeper,8\nb.ex4=,0\n", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CopyCase copy;
        copy.AddPackageFile(L"a.ex4", "A");
        copy.AddPackageFile(L"b.ex4", "B");
        copy.WriteScript("[Install]\n" + c.install);
        EXPECT_EQ(copy.Install(), c.result);
        std::vector<Report> expected = c.reports;
        for (Report& report : expected) {
            if (report.subject == kMissingPath) {
                std::string script = copy.ScriptPath();
                report.subject =
                    std::wstring(script.begin(), script.end() - std::strlen("install.ini")) +
                    L"missing.ex4";
            }
        }
        EXPECT_EQ(copy.Reports(), expected) << engine_test::Describe(copy.Reports());
        // The engine only reports; showing is the installer's business.
        EXPECT_TRUE(copy.Messages().empty()) << test_support::Describe(copy.Messages()).c_str();
        // Whatever failed, the later entries are installed.
        if (c.install.find("b.ex4=,0") != std::string::npos) {
            EXPECT_EQ(copy.InCopy(L"b.ex4"), "B");
        }
    }
}

TEST(InstallMessages, InUseTextFollowsTheScriptAndTheLanguage) {
    const struct {
        const char* name;
        std::wstring textSection;  // the [Text] lines of a UTF-16 script
        const char* language;
        std::wstring text;  // empty: the package silences the message
    } cases[] = {
        {"English default", L"", "", kInUseEnglish},
        {"built-in translation", L"", "German",
         L"Installieren der Datei fehlgeschlagen. Bitte stellen Sie sicher, dass diese Version "
         L"von MetaTrader momentan nicht ausgeführt wird. Dateien können nicht aktualisiert "
         L"werden, während sie von MetaTrader verwendet werden."},
        {"script text in any script, tilde breaks the line",
         L"InUse=Файл занят~Закройте MetaTrader\r\n", "German", L"Файл занят\rЗакройте MetaTrader"},
        {"placeholder means the built-in text", L"InUse=placeholder\r\n", "", kInUseEnglish},
        {"an empty text silences the message", L"InUse=\r\n", "German", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CopyCase copy;
        copy.AddPackageFile(L"a.ex4", "A");
        copy.WriteScriptUtf16(L"[Install]\r\na.ex4=Nope\\Deeper\r\n[Text]\r\n" + c.textSection);
        EXPECT_FALSE(copy.Install(false, c.language));
        EXPECT_EQ(copy.Reports(), (std::vector<Report>{{Kind::FileInUse, L"a.ex4", c.text}}))
            << engine_test::Describe(copy.Reports());
    }
}

}  // namespace
