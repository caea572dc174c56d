#include "tools/terminal/program_runner.h"

#include <oleauto.h>

#include <stdexcept>

#include "shared/win/text.h"
#include "tools/terminal/export_call.h"
#include "tools/terminal/process_memory.h"

namespace standin {
namespace {

constexpr std::size_t kResultTextLimit = 1 << 20;

HWND WindowOf(const Terminal& terminal, WindowRole role) {
    const TerminalWindows& w = terminal.windows();
    switch (role) {
        case WindowRole::Main:
            return w.main;
        case WindowRole::MdiClient:
            return w.mdiClient;
        case WindowRole::ToolBar:
            return w.toolBar;
        case WindowRole::MarketWatch:
            return w.marketWatch;
        case WindowRole::MarketWatchList:
            return w.marketWatchList;
        case WindowRole::Navigator:
            return w.navigator;
        case WindowRole::NavigatorTree:
            return w.navigatorTree;
        case WindowRole::Tester:
            return w.tester;
        case WindowRole::PauseButton:
            return w.pauseButton;
        case WindowRole::InfoPane:
            return w.infoPane;
        case WindowRole::Child42:
            return w.child42;
    }
    return nullptr;
}

std::uint32_t Word(const void* pointer) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

}  // namespace

shared::win::UniqueModule LoadProgramLibrary(const std::string& path) {
    std::wstring file =
        path.empty() ? ProgramFolder() + L"Halden.dll" : shared::win::Utf8ToWide(path);
    shared::win::UniqueModule module(::LoadLibraryW(file.c_str()));
    if (!module) {
        throw std::runtime_error("cannot load " + shared::win::WideToUtf8(file) + " (error " +
                                 std::to_string(::GetLastError()) + ")");
    }
    return module;
}

ProgramRunner::ProgramRunner(Terminal& terminal, HMODULE library)
    : terminal_(terminal), library_(library) {}

ProgramRunner::~ProgramRunner() {
    for (std::thread& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
}

void ProgramRunner::Start(const Scenario& scenario) {
    for (const Program& program : scenario.programs) {
        ++running_;
        threads_.emplace_back([this, program] {
            Run(program);
            --running_;
        });
    }
}

bool ProgramRunner::WaitAll(DWORD timeoutMs) const {
    DWORD start = ::GetTickCount();
    while (running_ > 0) {
        if (::GetTickCount() - start >= timeoutMs) return false;
        ::Sleep(10);
    }
    return true;
}

std::vector<CallRecord> ProgramRunner::Results() const {
    std::lock_guard lock(mutex_);
    return results_;
}

void ProgramRunner::Note(const std::string& program, const char* message, int line,
                         std::string text) {
    LogEntry entry;
    entry.target = "program " + program;
    entry.message = message;
    entry.wParam = static_cast<std::uint32_t>(line);
    entry.text = std::move(text);
    terminal_.AppendLog(std::move(entry));
}

void ProgramRunner::Run(Program program) {
    Note(program.name, "program", 0, "started");
    for (const Step& step : program.steps) {
        if (const auto* sleep = std::get_if<Sleep>(&step)) {
            ::Sleep(DWORD(sleep->milliseconds));
        } else {
            Execute(program.name, std::get<Call>(step));
        }
    }
    Note(program.name, "program", 0, "ended");
}

void ProgramRunner::Execute(const std::string& program, const Call& call) {
    CallRecord record;
    record.program = program;
    record.line = call.line;
    record.call = DescribeCall(call);
    auto finish = [&] {
        std::string text =
            record.call + (record.failure.empty() ? " = " + FormatOutcome(record.outcome)
                                                  : " failed: " + record.failure);
        Note(program, "call", call.line, text);
        std::lock_guard lock(mutex_);
        results_.push_back(record);
    };

    // The texts must outlive the call: keep them until it returns.
    std::vector<std::string> narrow;
    std::vector<std::wstring> wide;
    narrow.reserve(call.arguments.size());
    wide.reserve(call.arguments.size());
    std::vector<std::uint32_t> words;
    auto charts = terminal_.charts();
    for (const Argument& argument : call.arguments) {
        switch (argument.kind) {
            case Argument::Kind::Int:
                words.push_back(argument.number);
                break;
            case Argument::Kind::Narrow:
                narrow.push_back(argument.text);
                words.push_back(Word(narrow.back().c_str()));
                break;
            case Argument::Kind::Wide:
                wide.push_back(shared::win::Utf8ToWide(argument.text));
                words.push_back(Word(wide.back().c_str()));
                break;
            case Argument::Kind::Chart: {
                std::size_t index = argument.chart.index < 0 ? charts.size() - 1
                                                             : std::size_t(argument.chart.index);
                if (charts.empty() || index >= charts.size()) {
                    record.failure = "no chart " + std::to_string(argument.chart.index);
                    return finish();
                }
                const ChartWindows& chart = charts[index];
                words.push_back(Word(argument.chart.frame ? chart.frame : chart.chart));
                break;
            }
            case Argument::Kind::Window:
                words.push_back(Word(WindowOf(terminal_, argument.window.role)));
                break;
        }
    }
    FARPROC proc = ::GetProcAddress(library_, call.exportName.c_str());
    if (!proc) {
        record.failure = "missing export";
        return finish();
    }
    std::uint64_t raw = CallStdcallExport(proc, words);
    record.outcome.kind = call.result;
    record.outcome.raw = raw;
    auto address = static_cast<std::uintptr_t>(static_cast<std::uint32_t>(raw));
    switch (call.result) {
        case ResultKind::Narrow:
            if (address) {
                auto text = ReadNarrowAt(address, kResultTextLimit);
                record.outcome.readable = text.has_value();
                record.outcome.text = text.value_or("");
            }
            break;
        case ResultKind::Wide:
            if (address) {
                auto text = ReadWideAt(address, kResultTextLimit);
                record.outcome.readable = text.has_value();
                record.outcome.text = shared::win::WideToUtf8(text.value_or(L""));
            }
            break;
        case ResultKind::Bstr:
            if (address) {
                // A BSTR result is handed over: read it, then free it.
                BSTR text = reinterpret_cast<BSTR>(address);
                record.outcome.text =
                    shared::win::WideToUtf8(std::wstring_view(text, ::SysStringLen(text)));
                ::SysFreeString(text);
            }
            break;
        default:
            break;
    }
    finish();
}

}  // namespace standin
