// terminal.exe: the stand-in terminal as a program of its own, for the
// installer's tests and the demo, which need a terminal in another process.
// It keeps its log in a file (--log, default logs\standin.log in its folder)
// and ends when its window is closed, when the stop file appears, when the
// time-out passes or, with --exit-when-done, once the scenario has run.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared/win/unique_local.h"
#include "shared/win/file_bytes.h"
#include "shared/win/text.h"
#include "tools/terminal/command_line.h"
#include "tools/terminal/folder_setup.h"
#include "tools/terminal/program_runner.h"
#include "tools/terminal/terminal.h"

namespace {

enum ExitCode {
    kExitOk = 0,
    kExitUsage = 2,
    kExitLibrary = 3,
    kExitScenario = 4,
    kExitTimeout = 5,
    kExitStart = 6,
};

std::vector<std::string> Arguments() {
    int count = 0;
    LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    shared::win::UniqueLocalMemory owner(words);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(shared::win::WideToUtf8(words[i]));
    return arguments;
}

std::optional<std::string> ReadFileText(const std::string& path) {
    return shared::win::ReadFileBytes(shared::win::Utf8ToWide(path), FILE_SHARE_READ);
}

bool FileExists(const std::string& path) {
    return ::GetFileAttributesW(shared::win::Utf8ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void Complain(const std::string& text) {
    std::fprintf(stderr, "terminal: %s\n", text.c_str());
    std::fflush(stderr);
}

void Note(standin::Terminal& terminal, const std::string& text) {
    standin::LogEntry entry;
    entry.target = "terminal";
    entry.message = "status";
    entry.text = text;
    terminal.AppendLog(std::move(entry));
}

int Run() {
    auto parsed = standin::ParseCommandLine(Arguments());
    if (auto* error = std::get_if<standin::CommandLineError>(&parsed)) {
        Complain(error->message + "\nusage: " + standin::CommandLineUsage());
        return kExitUsage;
    }
    auto settings = std::get<standin::ProgramSettings>(parsed);
    if (settings.terminal.logPath.empty()) {
        std::wstring folder = standin::ResolveFolder(settings.terminal.folder);
        ::CreateDirectoryW(folder.c_str(), nullptr);
        ::CreateDirectoryW((folder + L"logs").c_str(), nullptr);
        settings.terminal.logPath = shared::win::WideToUtf8(folder + L"logs\\standin.log");
    }

    std::optional<standin::Scenario> scenario;
    if (!settings.scenarioPath.empty()) {
        auto text = ReadFileText(settings.scenarioPath);
        if (!text) {
            Complain("cannot read the scenario " + settings.scenarioPath);
            return kExitScenario;
        }
        auto result = standin::ParseScenario(*text);
        if (auto* error = std::get_if<standin::ScenarioError>(&result)) {
            Complain(settings.scenarioPath + ":" + std::to_string(error->line) + ": " +
                     error->message);
            return kExitScenario;
        }
        scenario = std::get<standin::Scenario>(result);
    }

    std::unique_ptr<standin::Terminal> terminal;
    try {
        terminal = std::make_unique<standin::Terminal>(settings.terminal);
    } catch (const std::exception& failure) {
        Complain(std::string("cannot start: ") + failure.what());
        return kExitStart;
    }
    Note(*terminal, "started");

    shared::win::UniqueModule library;
    std::unique_ptr<standin::ProgramRunner> runner;
    if (scenario || !settings.libraryPath.empty()) {
        try {
            library = standin::LoadProgramLibrary(settings.libraryPath);
        } catch (const std::exception& failure) {
            Note(*terminal, failure.what());
            Complain(failure.what());
            terminal->Stop();
            return kExitLibrary;
        }
        Note(*terminal, "library loaded");
    }
    if (scenario) {
        runner = std::make_unique<standin::ProgramRunner>(*terminal, library.get());
        runner->Start(*scenario);
    }

    int code = kExitOk;
    bool reportedDone = false;
    DWORD start = ::GetTickCount();
    while (!terminal->closed()) {
        if (runner && runner->done() && !reportedDone) {
            reportedDone = true;
            Note(*terminal, "scenario done");
            if (settings.exitWhenDone) break;
        }
        if (!settings.stopFile.empty() && FileExists(settings.stopFile)) {
            Note(*terminal, "stop file found");
            break;
        }
        if (settings.timeoutMilliseconds > 0 &&
            ::GetTickCount() - start >= DWORD(settings.timeoutMilliseconds)) {
            Note(*terminal, "time-out");
            code = kExitTimeout;
            break;
        }
        ::Sleep(50);
    }
    Note(*terminal, "stopping");
    terminal->Stop();
    // Programs still inside a call (a message box, a wait) are not waited
    // for: the process ends with them, as the terminal's does.
    ::ExitProcess(static_cast<UINT>(code));
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        return Run();
    } catch (const std::exception& failure) {
        Complain(failure.what());
        return 1;
    }
}
