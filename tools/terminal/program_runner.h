// Runs the programs of a scenario against a loaded library, each on a thread
// of its own as the terminal runs MQL4 programs, and logs every call and its
// result in the terminal's log (target "program <name>", message "call",
// wParam the scenario line).
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "shared/win/unique_module.h"
#include "tools/terminal/scenario.h"
#include "tools/terminal/terminal.h"

namespace standin {

struct CallRecord {
    std::string program;
    int line = 0;
    std::string call;     // as DescribeCall spells it
    CallOutcome outcome;  // valid when failure is empty
    std::string failure;  // "missing export", "no chart 2", ...
};

class ProgramRunner {
  public:
    ProgramRunner(Terminal& terminal, HMODULE library);
    ~ProgramRunner();  // waits for every program to end
    ProgramRunner(const ProgramRunner&) = delete;
    ProgramRunner& operator=(const ProgramRunner&) = delete;

    void Start(const Scenario& scenario);
    bool WaitAll(DWORD timeoutMs) const;  // true once every program has ended
    bool done() const { return running_ == 0; }
    std::vector<CallRecord> Results() const;  // in the order the calls ended

  private:
    void Run(Program program);
    void Execute(const std::string& program, const Call& call);
    void Note(const std::string& program, const char* message, int line, std::string text);

    Terminal& terminal_;
    HMODULE library_;
    std::vector<std::thread> threads_;
    std::atomic<int> running_{0};
    mutable std::mutex mutex_;
    std::vector<CallRecord> results_;
};

// Loads the library a scenario calls: the path given, or Halden.dll beside
// the running program. Throws std::runtime_error when it does not load.
shared::win::UniqueModule LoadProgramLibrary(const std::string& path);

}  // namespace standin
