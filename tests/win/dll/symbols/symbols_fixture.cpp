#include <gtest/gtest.h>

#include "tests/win/dll/symbols/symbols_fixture.h"

#include <shlobj.h>

#include "shared/win/file_bytes.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"
#include "tests/support/temp_folder.h"

namespace symbols_test {

std::string Narrow(const std::wstring& text) {
    return shared::win::WideToUtf8(text);
}

std::wstring ScriptString(std::wstring_view text) {
    std::wstring quoted;
    for (wchar_t c : text) {
        if (c == L'\\' || c == L'\'') quoted += L'\\';
        if (c == L'\t') {
            quoted += L"\\t";
            continue;
        }
        quoted += c;
    }
    return quoted;
}

std::string ReadBytes(const std::wstring& path) {
    return shared::win::ReadFileBytes(path).value_or("<missing>");
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    shared::win::CreateParentFolders(path);
    if (!shared::win::ReplaceFileBytes(path, bytes)) throw std::runtime_error("cannot write");
}

bool Exists(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::wstring> SetFiles(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    shared::win::UniqueFindHandle find(::FindFirstFileW((folder + L"*.set").c_str(), &entry));
    if (!find) return names;
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.emplace_back(entry.cFileName);
    } while (::FindNextFileW(find.get(), &entry));
    return names;
}

namespace {

standin::TerminalOptions&& Prepared(const std::wstring& setFolder,
                                    standin::TerminalOptions&& options) {
    test_support::RemoveTree(setFolder);
    ::SHCreateDirectoryExW(nullptr, setFolder.c_str(), nullptr);
    return std::move(options);
}

}  // namespace

SymbolsPage::SymbolsPage(std::wstring setFolder, standin::TerminalOptions options)
    : setFolder_(std::move(setFolder)),
      terminalFolder_(standin::ProgramFolder()),
      terminal_(Prepared(setFolder_, std::move(options))),
      page_(halden::script::CWBCustomizer::Create()) {
    host_.emplace(static_cast<IWBCustomizer*>(page_.get()));
}

SymbolsPage::~SymbolsPage() {
    host_.reset();
    page_.reset();
    test_support::RemoveTree(setFolder_);
}

std::wstring SymbolsPage::Text(const std::wstring& expression) {
    script_tests::ScriptValue value;
    HRESULT hr = host_->Evaluate(expression, value);
    EXPECT_EQ(hr, S_OK) << Narrow(expression) << ": " << Narrow(host_->LastError());
    EXPECT_EQ(value.type(), VT_BSTR) << Narrow(expression);
    return SUCCEEDED(hr) ? value.Text() : std::wstring(L"<failed>");
}

long SymbolsPage::Integer(const std::wstring& expression) {
    script_tests::ScriptValue value;
    HRESULT hr = host_->Evaluate(expression, value);
    EXPECT_EQ(hr, S_OK) << Narrow(expression) << ": " << Narrow(host_->LastError());
    return SUCCEEDED(hr) ? value.Integer() : -999;
}

void SymbolsPage::Run(const std::wstring& statements) {
    EXPECT_EQ(host_->Run(statements), S_OK)
        << Narrow(statements) << ": " << Narrow(host_->LastError());
}

std::vector<standin::LogEntry> SymbolsPage::Commands(std::size_t from) const {
    std::vector<standin::LogEntry> commands;
    auto log = terminal_.Log();
    for (std::size_t i = from; i < log.size(); ++i) {
        if (log[i].message == "WM_COMMAND" && log[i].target == "main") commands.push_back(log[i]);
    }
    return commands;
}

std::optional<standin::LogEntry> SymbolsPage::WaitForCommand(std::size_t from) const {
    return terminal_.WaitForLog(
        [](const standin::LogEntry& e) { return e.message == "WM_COMMAND"; }, 5000, from);
}

}  // namespace symbols_test
