// What the symbol members' tests share: a page object seen by real JScript as
// window.external, the stand-in terminal in this process (its folder is the
// test program's folder, where the library looks), and the folders the
// members read and write.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "dll/script/win/wbcustomizer.h"
#include "tests/win/dll/script/page_object.h"
#include "tests/win/dll/script/script_host.h"
#include "tools/terminal/terminal.h"

namespace symbols_test {

inline constexpr char kServer[] = "Symbols-Demo";

std::string Narrow(const std::wstring& text);
// The text inside a script string literal in single quotes.
std::wstring ScriptString(std::wstring_view text);
std::string ReadBytes(const std::wstring& path);
void WriteBytes(const std::wstring& path, const std::string& bytes);
bool Exists(const std::wstring& path);
// File names of "*.set" in the folder, in the directory search's order.
std::vector<std::wstring> SetFiles(const std::wstring& folder);

class SymbolsPage : public ::testing::Test {
  protected:
    // `setFolder` is emptied and created for the test, and removed after it.
    SymbolsPage(std::wstring setFolder, standin::TerminalOptions options);
    ~SymbolsPage() override;

    std::wstring Text(const std::wstring& expression);
    long Integer(const std::wstring& expression);
    void Run(const std::wstring& statements);

    // The WM_COMMAND entries of the main window logged since `from`.
    std::vector<standin::LogEntry> Commands(std::size_t from) const;
    std::optional<standin::LogEntry> WaitForCommand(std::size_t from) const;

    std::wstring setFolder_;
    std::wstring terminalFolder_;
    script_tests::Apartment apartment_;
    standin::Terminal terminal_;
    shared::win::ComPtr<halden::script::CWBCustomizer> page_;
    std::optional<script_tests::ScriptHost> host_;
};

}  // namespace symbols_test
