// install-into as a user runs it: from a package folder, with a copy folder
// on its command line, its report on the output.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "shared/win/file_bytes.h"
#include "shared/win/unique_handle.h"
#include "tests/support/halden_library.h"
#include "tests/support/temp_folder.h"

namespace {

struct ToolRun {
    DWORD exitCode = ~0u;
    std::string output;
};

ToolRun RunTool(const test_support::TempFolder& package, const std::wstring& copyFolder) {
    const std::wstring program = package.path() + L"install-into.exe";
    const std::wstring outputPath = package.path() + L"output.txt";
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    shared::win::UniqueHandle output(::CreateFileW(outputPath.c_str(), GENERIC_WRITE,
                                                   FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    ToolRun run;
    if (!output) return run;
    // Without its trailing backslash, which would escape the closing quote.
    const std::wstring folder = copyFolder.substr(0, copyFolder.size() - 1);
    std::wstring command = L"\"" + program + L"\" \"" + folder + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output.get();
    startup.hStdError = output.get();
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                          package.path().c_str(), &startup, &started)) {
        return run;
    }
    shared::win::UniqueHandle process(started.hProcess);
    shared::win::UniqueHandle thread(started.hThread);
    if (::WaitForSingleObject(process.get(), 30000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.get(), 99);
        return run;
    }
    ::GetExitCodeProcess(process.get(), &run.exitCode);
    output.reset();
    run.output = shared::win::ReadFileBytes(outputPath).value_or("");
    return run;
}

TEST(InstallIntoTool, AScriptThatCannotBeReadIsAFailureNamingItsPath) {
    const struct {
        const char* name;
        const char* script;  // null: no install.ini; empty: a folder of that name
        DWORD exitCode;
        const char* result;
    } cases[] = {
        {"missing", nullptr, 3, "result: failure"},
        {"a folder of that name", "", 3, "result: failure"},
        {"readable", "[Directories]\r\nMQL4=\r\n", 0, "result: success"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempFolder package;
        test_support::TempFolder copy;
        const std::wstring from = test_support::BinFolder() + L"install-into.exe";
        ASSERT_TRUE(
            ::CopyFileW(from.c_str(), (package.path() + L"install-into.exe").c_str(), FALSE));
        const std::wstring scriptPath = package.path() + L"install.ini";
        if (c.script && *c.script) package.WriteFile(L"install.ini", c.script);
        if (c.script && !*c.script) ASSERT_TRUE(::CreateDirectoryW(scriptPath.c_str(), nullptr));

        const ToolRun run = RunTool(package, copy.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.result), std::string::npos) << run.output;
        const bool named = run.output.find(
                               "The installation script was not found or could "
                               "not be read: ") != std::string::npos;
        EXPECT_EQ(named, c.exitCode != 0) << run.output;
        if (c.exitCode != 0) {
            // The temporary folders are ASCII, so the UTF-8 output holds the
            // path byte for byte.
            const std::string path(scriptPath.begin(), scriptPath.end());
            EXPECT_NE(run.output.find(path), std::string::npos) << run.output;
            EXPECT_FALSE(copy.Exists(L"MQL4"));
        } else {
            EXPECT_TRUE(copy.Exists(L"MQL4"));
        }
    }
}

}  // namespace
