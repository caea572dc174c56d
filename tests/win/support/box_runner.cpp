#include "tests/win/support/box_runner.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "shared/win/unique_hwnd.h"
#include "tests/support/halden_library.h"

namespace ui_driver_test {

namespace {

BOOL CALLBACK CloseWindow(HWND window, LPARAM) {
    ::PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    ::PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

std::wstring Quoted(const std::wstring& word) {
    return L"\"" + word + L"\"";
}

}  // namespace

void CloseThreadWindows(DWORD threadId) {
    ::EnumThreadWindows(threadId, CloseWindow, 0);
}

ModalOnThread::ModalOnThread(std::function<int()> show) : future_(result_.get_future()) {
    thread_ = std::thread([this, show = std::move(show)] {
        threadId_ = ::GetCurrentThreadId();
        result_.set_value(show());
    });
}

ModalOnThread::ModalOnThread(BoxRequest box, bool withOwner)
    : ModalOnThread([this, box = std::move(box), withOwner] {
          shared::win::UniqueHwnd owner;
          if (withOwner) {
              owner.reset(::CreateWindowExW(0, L"STATIC", L"Owner", WS_OVERLAPPED, 0, 0, 100, 100,
                                            nullptr, nullptr, nullptr, nullptr));
              owner_ = owner.get();
          }
          return ::MessageBoxW(owner.get(), box.text.c_str(), box.caption.c_str(), box.flags);
      }) {}

ModalOnThread::~ModalOnThread() {
    Result(10s);
    thread_.join();
}

int ModalOnThread::Result(std::chrono::milliseconds timeout) {
    if (!future_.valid()) return kClosed;
    if (future_.wait_for(timeout) == std::future_status::ready) return future_.get();
    while (future_.wait_for(100ms) != std::future_status::ready) CloseThreadWindows(threadId_);
    future_.get();
    return kClosed;
}

ChildBoxes::ChildBoxes(const std::vector<BoxRequest>& boxes) {
    std::wstring command = Quoted(test_support::BinFolder() + L"ui_driver_box_helper.exe");
    for (const auto& box : boxes) {
        wchar_t flags[16];
        ::swprintf(flags, 16, L"%x", box.flags);
        command +=
            L" " + std::wstring(flags) + L" " + Quoted(box.caption) + L" " + Quoted(box.text);
    }
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) throw std::runtime_error("CreatePipe");
    output_.reset(readEnd);
    shared::win::UniqueHandle childEnd(writeEnd);
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = childEnd.get();
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                          nullptr, nullptr, &startup, &started)) {
        throw std::runtime_error("the box helper did not start");
    }
    process_.reset(started.hProcess);
    shared::win::UniqueHandle thread(started.hThread);
    processId_ = started.dwProcessId;
    threadId_ = started.dwThreadId;
}

ChildBoxes::~ChildBoxes() {
    if (process_ && ::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
        ::TerminateProcess(process_.get(), 1);
        ::WaitForSingleObject(process_.get(), 5000);
    }
}

std::vector<int> ChildBoxes::Results(std::chrono::milliseconds timeout) {
    if (::WaitForSingleObject(process_.get(), static_cast<DWORD>(timeout.count())) ==
        WAIT_TIMEOUT) {
        for (int i = 0; i < 50 && ::WaitForSingleObject(process_.get(), 100) == WAIT_TIMEOUT; ++i) {
            CloseThreadWindows(threadId_);
        }
        ::TerminateProcess(process_.get(), 1);
        ::WaitForSingleObject(process_.get(), 5000);
    }
    std::string text;
    char buffer[256];
    DWORD read = 0;
    DWORD available = 0;
    while (::PeekNamedPipe(output_.get(), nullptr, 0, nullptr, &available, nullptr) && available &&
           ::ReadFile(output_.get(), buffer, sizeof buffer, &read, nullptr) && read) {
        text.append(buffer, read);
    }
    std::vector<int> results;
    std::istringstream lines(text);
    for (int value; lines >> value;) results.push_back(value);
    return results;
}

}  // namespace ui_driver_test
