#include "tests/support/ui_driver.h"

#include <algorithm>
#include <iterator>

#include "shared/win/text.h"

namespace test_support {

UiDriver::UiDriver(DWORD processId, Options options)
    : UiDriver(processId, DialogScript{}, std::move(options)) {}

UiDriver::UiDriver(DWORD processId, DialogScript script, Options options)
    : options_(std::move(options)),
      changed_(::CreateEventW(nullptr, FALSE, FALSE, nullptr)),
      processes_{processId},
      script_(std::move(script)) {
    thread_ = std::thread([this] { Run(); });
}

UiDriver::~UiDriver() {
    Stop();
}

void UiDriver::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void UiDriver::Watch(DWORD processId) {
    std::lock_guard lock(mutex_);
    processes_.push_back(processId);
}

void UiDriver::Expect(DialogMatch match, Answer answer) {
    std::lock_guard lock(mutex_);
    script_.Expect(std::move(match), std::move(answer));
}

void UiDriver::ExpectEvery(DialogMatch match, Answer answer) {
    std::lock_guard lock(mutex_);
    script_.ExpectEvery(std::move(match), std::move(answer));
}

void UiDriver::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        Look();
        lock.lock();
        wake_.wait_for(lock, options_.pollInterval, [this] { return stopping_; });
    }
}

namespace {

struct Candidates {
    const std::vector<DWORD>* processes;
    const std::wstring* className;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectCandidate(HWND window, LPARAM param) {
    auto* candidates = reinterpret_cast<Candidates*>(param);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    const auto& processes = *candidates->processes;
    if (std::find(processes.begin(), processes.end(), processId) == processes.end()) return TRUE;
    if (!::IsWindowVisible(window)) return TRUE;
    wchar_t className[64] = {};
    ::GetClassNameW(window, className, 64);
    if (*candidates->className == className) candidates->windows.push_back(window);
    return TRUE;
}

}  // namespace

void UiDriver::Look() {
    Candidates candidates;
    std::vector<DWORD> processes;
    {
        std::lock_guard lock(mutex_);
        processes = processes_;
        // A closed dialog's handle may come back for a new window.
        std::erase_if(seen_, [](HWND window) { return !::IsWindow(window); });
    }
    candidates.processes = &processes;
    candidates.className = &options_.className;
    ::EnumWindows(CollectCandidate, reinterpret_cast<LPARAM>(&candidates));
    // Top of the z-order first: the newest of several new windows comes first.
    std::reverse(candidates.windows.begin(), candidates.windows.end());
    for (HWND window : candidates.windows) {
        {
            std::lock_guard lock(mutex_);
            if (std::find(seen_.begin(), seen_.end(), window) != seen_.end()) continue;
            seen_.push_back(window);
        }
        Take(window);
    }
}

void UiDriver::Take(HWND window) {
    const auto seenAt = std::chrono::steady_clock::now();
    // Read outside the lock: reading sends messages to the dialog's thread,
    // which may be a thread that is calling into this driver.
    DialogRecord record = ReadDialog(window);
    record.seenAt = seenAt;
    std::optional<int> press;
    {
        std::lock_guard lock(mutex_);
        record.sequence = static_cast<int>(dialogs_.size());
        auto answer = script_.Take(record.caption, record.text, record.icon);
        record.expected = answer.has_value();
        const auto choice = answer.value_or(options_.unexpected).Choose(record.buttons);
        if (!choice.problem.empty()) {
            problems_.push_back(L"dialog \"" + record.caption + L"\": " + choice.problem);
        }
        if (!record.iconRead) {
            problems_.push_back(L"dialog \"" + record.caption + L"\": icon not readable");
        }
        record.pressed = choice.press;
        press = choice.press;
        dialogs_.push_back(record);
        returned_.push_back(false);
    }
    ::SetEvent(changed_.get());
    if (press) PressButton(window, *press, options_.press);
}

std::optional<DialogRecord> UiDriver::WaitForDialog(const DialogMatch& match,
                                                    std::chrono::milliseconds timeout) {
    std::optional<DialogRecord> found;
    PumpUntil(changed_.get(), timeout, [&] {
        std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < dialogs_.size(); ++i) {
            const auto& dialog = dialogs_[i];
            if (returned_[i] || !match.Matches(dialog.caption, dialog.text, dialog.icon)) continue;
            returned_[i] = true;
            found = dialog;
            return true;
        }
        return false;
    });
    return found;
}

bool UiDriver::WaitForExpectations(std::chrono::milliseconds timeout) {
    return PumpUntil(changed_.get(), timeout, [&] {
        std::lock_guard lock(mutex_);
        return script_.PendingSingles() == 0;
    });
}

std::vector<DialogRecord> UiDriver::Dialogs() const {
    std::lock_guard lock(mutex_);
    return dialogs_;
}

std::vector<DialogRecord> UiDriver::Unexpected() const {
    std::lock_guard lock(mutex_);
    std::vector<DialogRecord> out;
    std::copy_if(dialogs_.begin(), dialogs_.end(), std::back_inserter(out),
                 [](const DialogRecord& dialog) { return !dialog.expected; });
    return out;
}

std::vector<std::wstring> UiDriver::Problems() const {
    std::lock_guard lock(mutex_);
    return problems_;
}

std::wstring UiDriver::Report() const {
    std::lock_guard lock(mutex_);
    std::wstring out = L"dialogs:\n" + Describe(dialogs_);
    for (const auto& problem : problems_) out += L"\nproblem: " + problem;
    for (const auto& pending : script_.DescribePending()) out += L"\nnot seen: " + pending;
    return out;
}

}  // namespace test_support
