// Scripts written by a test into its own folder, in the encodings a package
// may ship: narrow text in the system code page, or UTF-16 LE with a
// byte-order mark.
#pragma once

#include <memory>
#include <string>

#include "shared/win/text.h"
#include "tests/support/system_code_page.h"
#include "tests/support/temp_folder.h"

namespace script_tests {

class ScriptFile {
  public:
    // `text` uses "\n" line ends; they are written as "\r\n".
    static ScriptFile Narrow(const std::string& text,
                             const std::wstring& relative = L"install.ini") {
        ScriptFile file(relative);
        file.folder_->WriteFile(relative, WithCrLf(text));
        return file;
    }
    static ScriptFile Utf16(const std::wstring& text,
                            const std::wstring& relative = L"install.ini") {
        ScriptFile file(relative);
        std::wstring crlf;
        for (wchar_t c : text) {
            if (c == L'\n') crlf += L'\r';
            crlf += c;
        }
        std::string bytes = "\xFF\xFE";
        for (wchar_t c : crlf) {
            bytes += char(c & 0xFF);
            bytes += char((c >> 8) & 0xFF);
        }
        file.folder_->WriteFile(relative, bytes);
        return file;
    }

    ScriptFile(ScriptFile&&) = default;
    const std::string& path() const { return path_; }

  private:
    explicit ScriptFile(const std::wstring& relative)
        : folder_(std::make_unique<test_support::TempFolder>()),
          path_(test_support::SystemCodePageText(folder_->path() + relative)) {}

    static std::string WithCrLf(const std::string& text) {
        std::string out;
        for (char c : text) {
            if (c == '\n') out += '\r';
            out += c;
        }
        return out;
    }

    std::unique_ptr<test_support::TempFolder> folder_;
    std::string path_;
};

}  // namespace script_tests
