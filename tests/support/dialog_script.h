// What a test expects of the dialogs that the code under test shows, and which
// button answers each one. Only rules here: the window side is ui_driver.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace test_support {

// The standard icon a dialog shows, told apart by the system icon it uses.
// Other: an icon that is none of the standard ones.
enum class IconKind { None, Error, Warning, Information, Question, Other };
const char* IconKindName(IconKind kind);

struct DialogButton {
    int id = 0;
    std::wstring text;
};

// A button is named by its caption as written (L"Save && E&xit") or as shown
// (L"Save & Exit"), without regard to case or surrounding blanks: L"&Yes"
// and L"yes" name the same button.
bool SameButtonText(std::wstring_view caption, std::wstring_view wanted);

// A description of dialogs; an empty field matches anything.
struct DialogMatch {
    std::optional<std::wstring> caption{};       // the whole caption
    std::optional<std::wstring> textContains{};  // part of the dialog's text
    std::optional<IconKind> icon{};

    bool Matches(std::wstring_view dialogCaption, std::wstring_view dialogText,
                 IconKind dialogIcon) const;
};
std::wstring Describe(const DialogMatch& match);

// How to answer a dialog.
class Answer {
  public:
    static Answer Button(int id);                 // press this id, whatever the buttons
    static Answer ButtonText(std::wstring text);  // press the button with this caption
    static Answer Dismiss();                      // Cancel, else No, else OK, else the first
    static Answer Leave();                        // touch nothing: the test drives the dialog

    struct Choice {
        std::optional<int> press;  // empty: leave the dialog alone
        std::wstring problem;      // why the answer could not be given as asked
    };
    // A caption that names no button is a problem; the dialog is then
    // dismissed so that the code under test does not wait for ever.
    Choice Choose(const std::vector<DialogButton>& buttons) const;
    std::wstring Describe() const;

  private:
    struct DismissTag {};
    struct LeaveTag {};
    explicit Answer(std::variant<int, std::wstring, DismissTag, LeaveTag> how)
        : how_(std::move(how)) {}
    std::variant<int, std::wstring, DismissTag, LeaveTag> how_;
};

// The script of expected dialogs. Each dialog is taken by the first pending
// expectation that matches it; a single expectation is then used up, a
// standing one answers every dialog that matches.
class DialogScript {
  public:
    void Expect(DialogMatch match, Answer answer);
    void ExpectEvery(DialogMatch match, Answer answer);

    // The answer for a dialog that has just appeared; empty when no
    // expectation takes it (an unexpected dialog).
    std::optional<Answer> Take(std::wstring_view caption, std::wstring_view text, IconKind icon);

    std::size_t PendingSingles() const;
    std::vector<std::wstring> DescribePending() const;

  private:
    struct Entry {
        DialogMatch match;
        Answer answer;
        bool standing = false;
        bool used = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace test_support
