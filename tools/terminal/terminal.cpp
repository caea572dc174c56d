#include "tools/terminal/terminal.h"

#include <exception>
#include <future>
#include <stdexcept>

#include "shared/win/system_facts.h"
#include "shared/win/text.h"
#include "tools/terminal/folder_setup.h"
#include "tools/terminal/terminal_core.h"
#include "tools/terminal/titles.h"

namespace standin {

std::wstring ProgramFolder() {
    std::wstring module = shared::win::ModulePath();
    return module.substr(0, module.rfind(L'\\') + 1);
}

Terminal::Terminal(TerminalOptions options)
    : core_(std::make_unique<TerminalCore>(std::move(options))) {
    TerminalCore* core = core_.get();
    core->folder = ResolveFolder(core->options.folder);
    std::wstring withoutSlash = core->folder.substr(0, core->folder.size() - 1);
    core->folderMessage = ::RegisterWindowMessageW(withoutSlash.c_str());
    if (core->options.writeFolderFiles) WriteFolderFiles(core->folder, core->options);
    if (!core->options.logPath.empty()) {
        core->log.OpenFile(shared::win::Utf8ToWide(core->options.logPath));
    }

    std::promise<void> ready;
    std::future<void> built = ready.get_future();
    ui_ = std::thread([core, &ready] {
        try {
            core->BuildWindows();
        } catch (...) {
            if (core->windows.main) ::DestroyWindow(core->windows.main);
            core->closed = true;
            ready.set_exception(std::current_exception());
            return;
        }
        ready.set_value();
        core->RunMessageLoop();
        core->closed = true;
    });
    try {
        built.get();
    } catch (...) {
        ui_.join();
        throw;
    }
}

Terminal::~Terminal() {
    Stop();
}

void Terminal::Stop() {
    if (!ui_.joinable()) return;
    if (!core_->closed) ::PostMessageW(core_->windows.main, WM_CLOSE, 0, 0);
    ui_.join();
}

bool Terminal::closed() const {
    return core_->closed;
}

bool Terminal::WaitUntilClosed(DWORD timeoutMs) const {
    DWORD start = ::GetTickCount();
    while (!core_->closed) {
        if (::GetTickCount() - start >= timeoutMs) return false;
        ::Sleep(10);
    }
    return true;
}

const TerminalWindows& Terminal::windows() const {
    return core_->windows;
}
const TerminalOptions& Terminal::options() const {
    return core_->options;
}
const std::wstring& Terminal::folder() const {
    return core_->folder;
}
UINT Terminal::folderMessage() const {
    return core_->folderMessage;
}
UINT Terminal::internalMessage() const {
    return core_->internalMessage;
}

std::vector<ChartWindows> Terminal::charts() const {
    std::lock_guard lock(core_->stateMutex);
    std::vector<ChartWindows> result;
    for (const ChartRecord& record : core_->charts) result.push_back({record.frame, record.chart});
    return result;
}

ChartWindows Terminal::chart(std::size_t index) const {
    auto all = charts();
    if (index >= all.size()) throw std::out_of_range("no such chart");
    return all[index];
}

std::optional<ChartWindows> Terminal::ChartOf(HWND window) const {
    std::lock_guard lock(core_->stateMutex);
    const ChartRecord* record = core_->FindChart(window);
    if (!record) return std::nullopt;
    return ChartWindows{record->frame, record->chart};
}

std::string Terminal::ChartTitleOf(HWND window) const {
    std::lock_guard lock(core_->stateMutex);
    const ChartRecord* record = core_->FindChart(window);
    return record ? ChartTitle({record->symbol, record->period}) : std::string();
}

ChartWindows Terminal::OpenChart(const std::string& title) {
    ChartWindows opened;
    RunOnUiThread([&] { opened = core_->OpenChartOnUiThread(title); });
    if (!opened.frame) throw std::runtime_error("the chart did not open");
    return opened;
}

HWND Terminal::ActiveChartFrame() const {
    std::lock_guard lock(core_->stateMutex);
    return core_->activeFrame;
}

HWND Terminal::QuickNavigationBox(HWND chart) const {
    std::lock_guard lock(core_->stateMutex);
    const ChartRecord* record = core_->FindChart(chart);
    return record ? record->quickNav : nullptr;
}

unsigned Terminal::TickCount(HWND window) const {
    std::lock_guard lock(core_->stateMutex);
    const ChartRecord* record = core_->FindChart(window);
    if (!record) return 0;
    return record->frame == window ? record->frameTicks : record->chartTicks;
}

std::vector<std::string> Terminal::ProgramsOn(HWND chart) const {
    std::lock_guard lock(core_->stateMutex);
    const ChartRecord* record = core_->FindChart(chart);
    return record ? record->programs : std::vector<std::string>();
}

std::string Terminal::TemplateOf(HWND window) const {
    std::lock_guard lock(core_->stateMutex);
    const ChartRecord* record = core_->FindChart(window);
    return record ? record->templateName : std::string();
}

std::vector<std::string> Terminal::MarketWatchSymbols() const {
    std::lock_guard lock(core_->stateMutex);
    return core_->marketWatchSymbols;
}

bool Terminal::TesterPaused() const {
    return core_->testerPaused;
}
unsigned Terminal::NavigatorRefreshes() const {
    return core_->navigatorRefreshes;
}

std::vector<LogEntry> Terminal::Log() const {
    return core_->log.Entries();
}
std::size_t Terminal::LogSize() const {
    return core_->log.size();
}

std::optional<LogEntry> Terminal::WaitForLog(const std::function<bool(const LogEntry&)>& match,
                                             DWORD timeoutMs, std::size_t from) const {
    return core_->log.WaitFor(match, timeoutMs, from);
}

void Terminal::AppendLog(LogEntry entry) {
    core_->log.Append(std::move(entry));
}

void Terminal::RunOnUiThread(const std::function<void()>& task) const {
    if (core_->closed) throw std::runtime_error("the terminal is closed");
    std::exception_ptr failure;
    std::function<void()> guarded = [&] {
        try {
            task();
        } catch (...) {
            failure = std::current_exception();
        }
    };
    ::SendMessageW(core_->windows.main, kRunTaskMessage, 0, reinterpret_cast<LPARAM>(&guarded));
    if (failure) std::rethrow_exception(failure);
}

}  // namespace standin
