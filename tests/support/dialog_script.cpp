#include "tests/support/dialog_script.h"

#include <array>
#include <cwctype>

namespace test_support {

const char* IconKindName(IconKind kind) {
    switch (kind) {
        case IconKind::None:
            return "none";
        case IconKind::Error:
            return "error";
        case IconKind::Warning:
            return "warning";
        case IconKind::Information:
            return "information";
        case IconKind::Question:
            return "question";
        case IconKind::Other:
            return "other";
    }
    return "?";
}

namespace {

std::wstring ButtonKey(std::wstring_view caption, bool asWritten) {
    std::wstring key;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "&&" stands for a literal "&"; a single "&" only marks the mnemonic.
        if (asWritten && caption[i] == L'&') {
            if (i + 1 < caption.size() && caption[i + 1] == L'&') {
                key += L'&';
                ++i;
            }
            continue;
        }
        key += static_cast<wchar_t>(std::towlower(caption[i]));
    }
    const auto first = key.find_first_not_of(L" \t");
    if (first == std::wstring::npos) return {};
    const auto last = key.find_last_not_of(L" \t");
    return key.substr(first, last - first + 1);
}

std::wstring Widen(const char* text) {
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

}  // namespace

bool SameButtonText(std::wstring_view caption, std::wstring_view wanted) {
    const std::wstring shown = ButtonKey(caption, true);
    return shown == ButtonKey(wanted, true) || shown == ButtonKey(wanted, false);
}

bool DialogMatch::Matches(std::wstring_view dialogCaption, std::wstring_view dialogText,
                          IconKind dialogIcon) const {
    if (caption && dialogCaption != *caption) return false;
    if (textContains && dialogText.find(*textContains) == std::wstring_view::npos) return false;
    if (icon && dialogIcon != *icon) return false;
    return true;
}

std::wstring Describe(const DialogMatch& match) {
    std::wstring out;
    if (match.caption) out += L"caption \"" + *match.caption + L"\" ";
    if (match.textContains) out += L"text with \"" + *match.textContains + L"\" ";
    if (match.icon) out += L"icon " + Widen(IconKindName(*match.icon)) + L" ";
    if (out.empty()) return L"any dialog";
    out.pop_back();
    return out;
}

Answer Answer::Button(int id) {
    return Answer(id);
}
Answer Answer::ButtonText(std::wstring text) {
    return Answer(std::move(text));
}
Answer Answer::Dismiss() {
    return Answer(DismissTag{});
}
Answer Answer::Leave() {
    return Answer(LeaveTag{});
}

namespace {

int DismissButton(const std::vector<DialogButton>& buttons) {
    // Backing out is the answer least likely to change anything.
    constexpr std::array<int, 3> kPreferred = {2 /*IDCANCEL*/, 7 /*IDNO*/, 1 /*IDOK*/};
    for (int id : kPreferred) {
        for (const auto& button : buttons) {
            if (button.id == id) return id;
        }
    }
    // No buttons at all: a dialog procedure treats IDCANCEL as Escape.
    return buttons.empty() ? 2 : buttons.front().id;
}

}  // namespace

Answer::Choice Answer::Choose(const std::vector<DialogButton>& buttons) const {
    if (const int* id = std::get_if<int>(&how_)) return {*id, {}};
    if (const auto* text = std::get_if<std::wstring>(&how_)) {
        for (const auto& button : buttons) {
            if (SameButtonText(button.text, *text)) return {button.id, {}};
        }
        return {DismissButton(buttons), L"no button \"" + *text + L"\""};
    }
    if (std::holds_alternative<DismissTag>(how_)) return {DismissButton(buttons), {}};
    return {std::nullopt, {}};
}

std::wstring Answer::Describe() const {
    if (const int* id = std::get_if<int>(&how_)) return L"button id " + std::to_wstring(*id);
    if (const auto* text = std::get_if<std::wstring>(&how_)) return L"button \"" + *text + L"\"";
    if (std::holds_alternative<DismissTag>(how_)) return L"dismiss";
    return L"leave";
}

void DialogScript::Expect(DialogMatch match, Answer answer) {
    entries_.push_back({std::move(match), std::move(answer), false, false});
}

void DialogScript::ExpectEvery(DialogMatch match, Answer answer) {
    entries_.push_back({std::move(match), std::move(answer), true, false});
}

std::optional<Answer> DialogScript::Take(std::wstring_view caption, std::wstring_view text,
                                         IconKind icon) {
    for (auto& entry : entries_) {
        if (entry.used || !entry.match.Matches(caption, text, icon)) continue;
        if (!entry.standing) entry.used = true;
        return entry.answer;
    }
    return std::nullopt;
}

std::size_t DialogScript::PendingSingles() const {
    std::size_t pending = 0;
    for (const auto& entry : entries_) pending += !entry.standing && !entry.used;
    return pending;
}

std::vector<std::wstring> DialogScript::DescribePending() const {
    std::vector<std::wstring> out;
    for (const auto& entry : entries_) {
        if (!entry.standing && !entry.used) {
            out.push_back(Describe(entry.match) + L" -> " + entry.answer.Describe());
        }
    }
    return out;
}

}  // namespace test_support
