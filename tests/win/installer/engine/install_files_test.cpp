// Where the package's files end up, for every form of an [Install] value,
// with the folder and deletion lists around them.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "installer/engine/win/install_into_copy.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"
#include "tests/win/installer/engine/copy_fixture.h"

namespace {

using engine_test::CopyCase;

// "copy\..." is below the copy folder, "data\..." below its data folder.
struct Expected {
    std::wstring where;
    const char* contents;  // null: must not exist
};

std::optional<std::string> Find(const CopyCase& c, const std::wstring& where) {
    if (where.rfind(L"copy\\", 0) == 0) return c.InCopy(where.substr(5));
    return c.InData(where.substr(5));
}

void AddPackage(const CopyCase& c) {
    c.AddPackageFile(L"a.ex4", "A");
    c.AddPackageFile(L"b.dll", "B");
    c.AddPackageFile(L"sub\\c.ex4", "C");
}

TEST(InstallFiles, PlacesEachFormOfInstallValue) {
    const struct {
        const char* name;
        std::string script;
        std::vector<std::wstring> copyFolders;
        bool terminal64;
        std::vector<Expected> expected;
    } cases[] = {
        {"folder below the copy",
         "[Install]\na.ex4=MQL4\\Experts\n",
         {L"MQL4"},
         false,
         {{L"copy\\MQL4\\Experts\\a.ex4", "A"}}},
        {"leading comma means the copy folder",
         "[Install]\na.ex4=,0\n",
         {},
         false,
         {{L"copy\\a.ex4", "A"}}},
        {"target name keeps its commas",
         "[Install]\na.ex4=MQL4,0,x,y.ex4\n",
         {},
         false,
         {{L"copy\\MQL4\\x,y.ex4", "A"}, {L"copy\\MQL4\\a.ex4", "stale"}}},
        {"subfolder source keeps its path",
         "[Install]\nsub\\c.ex4=MQL4\n",
         {L"MQL4\\sub"},
         false,
         {{L"copy\\MQL4\\sub\\c.ex4", "C"}}},
        {"subfolder source with a target name",
         "[Install]\nsub\\c.ex4=MQL4,0,c.ex4\n",
         {},
         false,
         {{L"copy\\MQL4\\c.ex4", "C"}}},
        {"flag 4 in a 32-bit copy",
         "[Install]\na.ex4=,4\nb.dll=,8\n",
         {},
         false,
         {{L"copy\\a.ex4", "A"}, {L"copy\\b.dll", nullptr}}},
        {"flag 8 in a 64-bit copy",
         "[Install]\na.ex4=,4\nb.dll=,8\n",
         {},
         true,
         {{L"copy\\a.ex4", nullptr}, {L"copy\\b.dll", "B"}}},
        {"flags 12 only without terminal64.exe",
         "[Install]\na.ex4=,12\n",
         {},
         true,
         {{L"copy\\a.ex4", nullptr}}},
        {"flags 12 in a 32-bit copy", "[Install]\na.ex4=,12\n", {}, false, {{L"copy\\a.ex4", "A"}}},
        {"flag 2 goes to the data folder and the copy",
         "[Install]\na.ex4=MQL5\\Indicators,2\n",
         {L"MQL5"},
         false,
         {{L"data\\MQL5\\Indicators\\a.ex4", "A"}, {L"copy\\MQL5\\Indicators\\a.ex4", "A"}}},
        {"flag 2 with a leading comma",
         "[Install]\na.ex4=,2,z.ex4\n",
         {},
         false,
         {{L"data\\z.ex4", "A"}, {L"copy\\z.ex4", "A"}}},
        {"a key written twice copies twice with its first value",
         "[Install]\na.ex4=one\na.ex4=two\n",
         {},
         false,
         {{L"copy\\one\\a.ex4", "A"}, {L"copy\\two\\a.ex4", nullptr}}},
        {"folders are created in list order before the files",
         "[Directories]\nPack=\nPack\\Deep=\n[Install]\na.ex4=Pack\\Deep\\More\n",
         {},
         false,
         {{L"copy\\Pack\\Deep\\More\\a.ex4", "A"}}},
        {"MetaTrader 5 folders go to both places",
         "[MT5Directories]\nMQL5\\Scripts=\n[Install]\na.ex4=MQL5\\Scripts\\Pack,2\n",
         {L"MQL5"},
         false,
         {{L"data\\MQL5\\Scripts\\Pack\\a.ex4", "A"}, {L"copy\\MQL5\\Scripts\\Pack\\a.ex4", "A"}}},
        {"deletions come first and pass over missing files",
         "[Delete]\nold.ex4=\nnever.ex4=\n",
         {},
         false,
         {{L"copy\\old.ex4", nullptr}}},
        {"an existing file is replaced",
         "[Install]\na.ex4=MQL4\n",
         {},
         false,
         {{L"copy\\MQL4\\a.ex4", "A"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CopyCase copy;
        AddPackage(copy);
        copy.WriteScript(c.script);
        for (const auto& folder : c.copyFolders) copy.AddCopyFolder(folder);
        if (c.terminal64) copy.AddCopyFile(L"terminal64.exe");
        copy.AddCopyFile(L"old.ex4");
        copy.AddCopyFolder(L"MQL4");
        copy.AddCopyFile(L"MQL4\\a.ex4", "stale");
        EXPECT_TRUE(copy.Install());
        EXPECT_TRUE(copy.Reports().empty()) << engine_test::Describe(copy.Reports());
        for (const auto& e : c.expected) {
            auto found = Find(copy, e.where);
            if (e.contents) {
                EXPECT_EQ(found, std::optional<std::string>(e.contents)) << e.where.c_str();
            } else {
                EXPECT_EQ(found, std::nullopt) << e.where.c_str();
            }
        }
    }
}

TEST(InstallFiles, MetaTrader4PackageStillGetsTheDataFolderSkeleton) {
    CopyCase copy;
    copy.AddPackageFile(L"a.ex4", "A");
    copy.WriteScript("[Install]\na.ex4=,0\n");
    ASSERT_TRUE(copy.Install());
    const std::wstring skeleton[] = {L"",
                                     L"MQL5",
                                     L"Config",
                                     L"MQL5\\Experts",
                                     L"MQL5\\Libraries",
                                     L"MQL5\\Indicators",
                                     L"MQL5\\config",
                                     L"Profiles",
                                     L"Profiles\\Charts"};
    for (const auto& folder : skeleton) EXPECT_TRUE(copy.DataFolderHas(folder)) << folder.c_str();
}

TEST(InstallFiles, LockedFileWithFlag1IsPassedOverSilently) {
    CopyCase copy;
    copy.AddPackageFile(L"a.ex4", "new");
    copy.AddPackageFile(L"b.ex4", "B");
    copy.WriteScript("[Install]\na.ex4=,1\nb.ex4=,0\n");
    copy.AddCopyFile(L"a.ex4", "held");
    shared::win::UniqueHandle held(::CreateFileW((copy.CopyPrefix() + L"a.ex4").c_str(),
                                                 GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                                                 nullptr));
    ASSERT_TRUE(held.valid());
    EXPECT_TRUE(copy.Install());
    EXPECT_TRUE(copy.Reports().empty()) << engine_test::Describe(copy.Reports());
    held.reset();
    EXPECT_EQ(copy.InCopy(L"a.ex4"), "held");
    EXPECT_EQ(copy.InCopy(L"b.ex4"), "B");
}

// Each destination folder is made once per installation, but one that could
// not be made (its parent missing) is tried again: a later entry may have
// made the parent meanwhile.
TEST(InstallFiles, AFolderThatCouldNotBeMadeIsTriedAgainByALaterEntry) {
    CopyCase copy;
    AddPackage(copy);
    copy.WriteScript("[Install]\na.ex4=Pack\\Deep\nb.dll=Pack\nsub\\c.ex4=Pack\\Deep,0,c.ex4\n");
    EXPECT_FALSE(copy.Install());
    ASSERT_EQ(copy.Reports().size(), 1u) << engine_test::Describe(copy.Reports());
    EXPECT_EQ(copy.Reports()[0].kind, engine_test::Report::Kind::FileInUse);
    EXPECT_EQ(copy.InCopy(L"Pack\\b.dll"), "B");
    EXPECT_EQ(copy.InCopy(L"Pack\\Deep\\c.ex4"), "C");
}

// Paths are narrow text in the system code page; a folder name outside
// ASCII must still reach the same folder, and the same data folder that the
// terminal at that path uses.
TEST(InstallFiles, NonAsciiCopyFolderKeepsItsName) {
    const std::wstring name = L"Kopie \u00C4\u00E9";
    if (shared::win::AnsiToWide(shared::win::WideToAnsi(name)) != name) {
        GTEST_SKIP() << "the ANSI code page cannot hold the folder name";
    }
    CopyCase copy(name);
    copy.AddPackageFile(L"a.ex4", "A");
    copy.WriteScript("[Install]\na.ex4=MQL5,2\n");
    EXPECT_TRUE(copy.Install());
    EXPECT_TRUE(copy.Reports().empty()) << engine_test::Describe(copy.Reports());
    EXPECT_EQ(copy.InCopy(L"MQL5\\a.ex4"), "A");
    EXPECT_EQ(copy.InData(L"MQL5\\a.ex4"), "A");
}

// A copy folder given on the command line may be relative; the terminal
// never runs from such a path, so there is no data folder to fill and the
// copy's own folders take everything.
TEST(InstallFiles, RelativeCopyFolderHasNoDataFolder) {
    CopyCase copy;
    copy.AddPackageFile(L"a.ex4", "A");
    copy.WriteScript("[Install]\na.ex4=MQL5,2\n[MT5Settings]\nAllowDllImport=1\n");
    copy.AddCopyFolder(L"inner\\config");
    wchar_t previous[MAX_PATH];
    ::GetCurrentDirectoryW(MAX_PATH, previous);
    ASSERT_TRUE(::SetCurrentDirectoryW(copy.CopyPrefix().c_str()));
    bool result =
        installer::engine::InstallIntoCopy(copy.Script(), "inner", false, copy.Observer());
    ::SetCurrentDirectoryW(previous);
    EXPECT_TRUE(result);
    EXPECT_TRUE(copy.Reports().empty()) << engine_test::Describe(copy.Reports());
    EXPECT_EQ(copy.InCopy(L"inner\\MQL5\\a.ex4"), "A");
    EXPECT_EQ(engine_test::ProfileValue(copy.CopyPrefix() + L"inner\\config\\common.ini",
                                        L"Experts", L"AllowDLLImport"),
              L"1");
    EXPECT_EQ(::GetFileAttributesW((copy.AppDataFolder() + L"MetaQuotes").c_str()),
              INVALID_FILE_ATTRIBUTES);
}

}  // namespace
