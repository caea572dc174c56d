#include "tests/win/dll/navigator/navigator_fixture.h"

#include <atomic>
#include <cstring>
#include <stdexcept>

#include "shared/win/text.h"
#include "shared/win/unique_hook.h"
#include "tests/support/halden_library.h"

namespace navigator_test {
namespace {

std::atomic<int> g_enterPresses{0};

LRESULT CALLBACK CountEnter(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && (wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN)) {
        const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        if (key->vkCode == VK_RETURN) ++g_enterPresses;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

DWORD WINAPI HookThread(LPVOID parameter) {
    shared::win::UniqueHook hook(
        ::SetWindowsHookExW(WH_KEYBOARD_LL, CountEnter, ::GetModuleHandleW(nullptr), 0));
    MSG message;
    ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the queue exists now
    ::SetEvent(static_cast<HANDLE>(parameter));
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::DispatchMessageW(&message);
    }
    return 0;
}

std::wstring CommandFor(const std::wstring& record) {
    return L"\"" + test_support::BinFolder() + L"navigator_open_handler.exe\" \"" + record +
           L"\" \"%1\"";
}

void SetDefault(const std::wstring& key, const std::wstring& value) {
    ::RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), nullptr, REG_SZ, value.c_str(),
                      DWORD((value.size() + 1) * sizeof(wchar_t)));
}

}  // namespace

standin::TerminalOptions TerminalShown() {
    standin::TerminalOptions options;
    options.writeFolderFiles = false;
    options.visible = true;
    return options;
}

std::vector<TreeItem> ReadTree(const standin::Terminal& terminal) {
    std::vector<TreeItem> items;
    HWND tree = terminal.windows().navigatorTree;
    terminal.RunOnUiThread([&] {
        auto next = [&](UINT relation, HTREEITEM item) {
            return reinterpret_cast<HTREEITEM>(
                ::SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
        };
        auto read = [&](HTREEITEM handle, int level) {
            wchar_t text[1000] = {};
            TVITEMW query{};
            query.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE | TVIF_HANDLE;
            query.stateMask = TVIS_EXPANDED;
            query.hItem = handle;
            query.pszText = text;
            query.cchTextMax = 1000;
            ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query));
            items.push_back({level, shared::win::WideToUtf8(text),
                             static_cast<std::intptr_t>(query.lParam),
                             (query.state & TVIS_EXPANDED) != 0, handle});
        };
        for (HTREEITEM top = next(TVGN_ROOT, nullptr); top; top = next(TVGN_NEXT, top)) {
            read(top, 0);
            for (HTREEITEM child = next(TVGN_CHILD, top); child; child = next(TVGN_NEXT, child)) {
                read(child, 1);
            }
        }
    });
    return items;
}

TreeItem ItemWithData(const standin::Terminal& terminal, std::intptr_t data) {
    for (const TreeItem& item : ReadTree(terminal)) {
        if (item.data == data) return item;
    }
    throw std::runtime_error("no tree item with data " + std::to_string(data));
}

TreeItem ItemWithText(const standin::Terminal& terminal, const std::string& text) {
    for (const TreeItem& item : ReadTree(terminal)) {
        if (item.text == text) return item;
    }
    throw std::runtime_error("no tree item " + text);
}

void DoubleClick(const standin::Terminal& terminal, HTREEITEM item) {
    HWND tree = terminal.windows().navigatorTree;
    terminal.RunOnUiThread([&] {
        ::SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
        ::SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
        RECT rect{};
        std::memcpy(&rect, &item, sizeof item);  // the item goes in, its rectangle comes out
        ::SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
        LPARAM point = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        ::SendMessageW(tree, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        ::SendMessageW(tree, WM_LBUTTONUP, 0, point);
    });
}

TerminalFile::TerminalFile(const std::wstring& relative, const std::string& bytes)
    : path_(test_support::BinFolder() + relative) {
    for (std::size_t slash = relative.find(L'\\'); slash != std::wstring::npos;
         slash = relative.find(L'\\', slash + 1)) {
        std::wstring folder = test_support::BinFolder() + relative.substr(0, slash);
        if (::CreateDirectoryW(folder.c_str(), nullptr)) madeFolders_.push_back(folder);
    }
    HANDLE file =
        ::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write terminal file");
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

TerminalFile::~TerminalFile() {
    ::DeleteFileW(path_.c_str());
    for (auto folder = madeFolders_.rbegin(); folder != madeFolders_.rend(); ++folder) {
        ::RemoveDirectoryW(folder->c_str());
    }
}

OpenHandler::OpenHandler(std::wstring record) : record_(std::move(record)) {
    ::DeleteFileW(record_.c_str());
    const std::wstring classes = L"Software\\Classes\\";
    SetDefault(classes + kScheme, L"URL:navtest");
    ::RegSetKeyValueW(HKEY_LOCAL_MACHINE, (classes + kScheme).c_str(), L"URL Protocol", REG_SZ, L"",
                      sizeof(wchar_t));
    SetDefault(classes + kScheme + L"\\shell\\open\\command", CommandFor(record_));
    SetDefault(classes + kExtension, L"NavigatorTest.Run");
    SetDefault(classes + L"NavigatorTest.Run\\shell\\open\\command", CommandFor(record_));
}

OpenHandler::~OpenHandler() {
    const std::wstring classes = L"Software\\Classes\\";
    for (const std::wstring& key :
         {classes + kScheme, classes + kExtension, classes + L"NavigatorTest.Run"}) {
        ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, key.c_str());
    }
    ::DeleteFileW(record_.c_str());
}

std::vector<std::string> OpenHandler::WaitForRecord(DWORD timeoutMs) const {
    std::vector<std::string> lines;
    WaitUntil(
        [&] {
            HANDLE file = ::CreateFileW(record_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
            if (file == INVALID_HANDLE_VALUE) return false;
            char buffer[4096];
            DWORD read = 0;
            ::ReadFile(file, buffer, sizeof buffer, &read, nullptr);
            ::CloseHandle(file);
            std::string text(buffer, read);
            std::size_t start = 0;
            for (std::size_t end; (end = text.find('\n', start)) != std::string::npos;
                 start = end + 1) {
                lines.push_back(text.substr(start, end - start));
            }
            return true;
        },
        timeoutMs);
    return lines;
}

EnterCounter::EnterCounter() {
    g_enterPresses = 0;
    ready_ = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = ::CreateThread(nullptr, 0, HookThread, ready_, 0, &threadId_);
    if (!thread_) throw std::runtime_error("cannot start the key hook thread");
    ::WaitForSingleObject(ready_, 5000);
}

EnterCounter::~EnterCounter() {
    ::PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    ::WaitForSingleObject(thread_, 5000);
    ::CloseHandle(thread_);
    ::CloseHandle(ready_);
}

int EnterCounter::presses() const {
    return g_enterPresses.load();
}

bool EnterCounter::WaitFor(int presses, DWORD timeoutMs) const {
    return WaitUntil([&] { return g_enterPresses.load() >= presses; }, timeoutMs);
}

std::vector<standin::LogEntry> LogStartingWith(const standin::Terminal& terminal,
                                               const std::string& prefix) {
    std::vector<standin::LogEntry> found;
    for (const standin::LogEntry& entry : terminal.Log()) {
        if (entry.text.rfind(prefix, 0) == 0) found.push_back(entry);
    }
    return found;
}

}  // namespace navigator_test
