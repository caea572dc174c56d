// Watches the dialogs and message boxes that the code under test shows, in
// this process or in a child, records each one and answers it from a script,
// so that a test of a windowed program can neither hang nor miss a message.
//
//     test_support::DialogScript script;
//     script.Expect({.caption = L"Setup", .icon = test_support::IconKind::Question},
//                   test_support::Answer::Button(IDYES));
//     ... start the program ...
//     test_support::UiDriver driver(child.dwProcessId, std::move(script));
//     ASSERT_TRUE(driver.WaitForExpectations(5s)) << driver.Report();
//     EXPECT_TRUE(driver.Unexpected().empty()) << driver.Report();
#pragma once

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "shared/win/unique_handle.h"
#include "tests/support/dialog_reader.h"
#include "tests/support/dialog_script.h"

namespace test_support {

struct UiDriverOptions {
    std::chrono::milliseconds pollInterval{10};
    // Unexpected dialogs are recorded and answered with this, so the code
    // under test goes on; Answer::Leave() leaves them to the test.
    Answer unexpected = Answer::Dismiss();
    PressMethod press = PressMethod::Command;
    // Dialogs are taken once visible, that is once they are initialised.
    std::wstring className = L"#32770";
};

class UiDriver {
  public:
    using Options = UiDriverOptions;

    // Starts watching at once; dialogs already shown are taken on the first
    // look. A script given here is in force before that look, so a dialog
    // that is already up cannot slip past it.
    explicit UiDriver(DWORD processId = ::GetCurrentProcessId(), Options options = {});
    UiDriver(DWORD processId, DialogScript script, Options options = {});
    ~UiDriver();  // stops watching
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;

    void Watch(DWORD processId);  // one more process, e.g. a program the child starts

    // The next dialog that matches gets this answer (see DialogScript).
    void Expect(DialogMatch match, Answer answer);
    // Every dialog that matches gets this answer.
    void ExpectEvery(DialogMatch match, Answer answer);

    // The earliest recorded dialog that matches and that no earlier call has
    // returned; waits for it up to the time-out. The calling thread's messages
    // are dispatched while it waits (its own modeless dialogs keep working).
    std::optional<DialogRecord> WaitForDialog(const DialogMatch& match,
                                              std::chrono::milliseconds timeout);
    // Waits until every single expectation has taken its dialog.
    bool WaitForExpectations(std::chrono::milliseconds timeout);

    std::vector<DialogRecord> Dialogs() const;     // all of them, in order of appearance
    std::vector<DialogRecord> Unexpected() const;  // those no expectation took
    // Answers that could not be given as asked (an unknown button caption, an
    // unreadable icon...).
    std::vector<std::wstring> Problems() const;
    // Dialogs, problems and expectations still pending, for failure messages.
    std::wstring Report() const;

    void Stop();  // idempotent; recorded dialogs stay readable

  private:
    void Run();
    void Look();
    void Take(HWND window);

    const Options options_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    shared::win::UniqueHandle changed_;  // signalled on every new record
    std::vector<DWORD> processes_;
    DialogScript script_;
    std::vector<DialogRecord> dialogs_;
    std::vector<bool> returned_;  // per dialog: handed out by WaitForDialog
    std::vector<std::wstring> problems_;
    std::vector<HWND> seen_;  // windows taken that still exist
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace test_support
