// What the exchange exports need from a terminal process: a main window
// (class containing "MetaQuotes", non-empty title) and the terminal folder's
// config folder, which for a test is the config folder beside the test
// executable.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tools/terminal/terminal.h"

namespace exchange_test {

inline constexpr wchar_t kMetaTrader4Class[] = L"MetaQuotes::MetaTrader::4.00";
inline constexpr wchar_t kMetaTrader5Class[] = L"MetaQuotes::MetaTrader::5.00";

// A top-level window of this process, destroyed with the object.
class TopLevelWindow {
  public:
    TopLevelWindow(const wchar_t* className, const wchar_t* title);
    ~TopLevelWindow();
    TopLevelWindow(const TopLevelWindow&) = delete;
    TopLevelWindow& operator=(const TopLevelWindow&) = delete;
    HWND get() const { return window_; }

  private:
    HWND window_ = nullptr;
};

// A main window as the terminal has one, owned by the calling thread.
class TerminalMainWindow : public TopLevelWindow {
  public:
    TerminalMainWindow() : TopLevelWindow(kMetaTrader4Class, L"12345678: Demo Account - Broker") {}
};

// The stand-in terminal, its windows on a UI thread of their own as the
// terminal's are, writing no files of its own.
standin::TerminalOptions QuietTerminal();

// The config folder below the terminal folder (the test executable's
// folder). Files created through it are removed when it goes.
class ConfigFolder {
  public:
    ConfigFolder();
    ~ConfigFolder();
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

    static std::wstring TerminalFolder();  // with trailing "\"
    std::wstring Path(const std::wstring& name) const { return path_ + name; }

    // Registers a file (below the terminal folder, relative to it) for removal.
    std::wstring Track(const std::wstring& relativeToTerminal);
    void Write(const std::wstring& name, const std::string& bytes);  // in config
    std::string Read(const std::wstring& name) const;                // in config
    bool Exists(const std::wstring& name) const;                     // in config
    void SetLastWrite(const std::wstring& name, LONGLONG secondsFromNow);

  private:
    std::wstring path_;
    bool created_ = false;
    std::vector<std::wstring> tracked_;
};

std::string ReadWholeFile(const std::wstring& path);
void WriteWholeFile(const std::wstring& path, const std::string& bytes);

}  // namespace exchange_test
