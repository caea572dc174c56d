#include "dll/navigator/navigator_rules.h"

#include <algorithm>

#include "shared/ascii_case.h"

namespace halden::navigator {

DisplayName ClassifyDisplayName(std::string_view name) {
    if (shared::EqualsIgnoringAsciiCase(name, std::string_view("CN_LIVECHAT"))) {
        return {DisplayName::Kind::LiveChat, {}, {}};
    }
    if (name.size() > 1 && name.front() == '!') {
        std::size_t colon = name.find(':', 1);
        if (colon != std::string_view::npos) {
            return {DisplayName::Kind::IniKey, name.substr(1, colon - 1), name.substr(colon + 1)};
        }
    }
    return {DisplayName::Kind::Plain, {}, {}};
}

Action ParseAction(std::string_view text) {
    Action action;
    if (text.empty()) return action;
    if (text.front() != '!' && text.find("://") != std::string_view::npos) {
        action.kind = Action::Kind::Shell;
        action.target = text;
        return action;
    }
    if (text.front() == '!') {
        if (text.size() < 2) return action;
        std::string_view rest = text.substr(2);
        switch (text[1]) {
            case 'U': {
                std::size_t bang = rest.find('!');
                if (bang == std::string_view::npos) {
                    action.kind = Action::Kind::InvalidLink;
                    action.title = rest;
                    return action;
                }
                action.kind = Action::Kind::Link;
                action.title = rest.substr(0, bang);
                action.target = rest.substr(bang + 1);
                return action;
            }
            case 's':
                action.code = 16;
                break;
            case 'S':
                action.code = 16;
                action.pressEnter = true;
                break;
            case 'i':
                action.code = 15;
                action.pressEnter = true;
                break;
            default:
                action.code = 14;
                action.pressEnter = true;
                break;
        }
        action.kind = Action::Kind::StartProgram;
        action.target = rest;
        return action;
    }
    constexpr std::string_view kRun = "run:";
    if (text.substr(0, kRun.size()) == kRun) {
        action.kind = Action::Kind::Run;
        action.target = text.substr(kRun.size());
    }
    return action;
}

std::vector<EntryList::Entry>::iterator EntryList::Find(std::int32_t id) {
    return std::find_if(entries_.begin(), entries_.end(),
                        [id](const Entry& entry) { return entry.id == id; });
}
std::vector<EntryList::Entry>::const_iterator EntryList::Find(std::int32_t id) const {
    return std::find_if(entries_.begin(), entries_.end(),
                        [id](const Entry& entry) { return entry.id == id; });
}

std::size_t EntryList::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

bool EntryList::Add(std::int32_t id, std::string action) {
    auto text = std::make_shared<const std::string>(std::move(action));
    std::lock_guard lock(mutex_);
    if (entries_.size() >= kMaxEntries) return false;
    entries_.push_back({id, 0, std::move(text)});
    return true;
}

bool EntryList::ReplaceAction(std::int32_t id, std::string action) {
    auto text = std::make_shared<const std::string>(std::move(action));
    std::lock_guard lock(mutex_);
    auto entry = Find(id);
    if (entry == entries_.end()) return false;
    entry->action = std::move(text);
    return true;
}

bool EntryList::SetItem(std::int32_t id, std::uintptr_t item) {
    std::lock_guard lock(mutex_);
    auto entry = Find(id);
    if (entry == entries_.end()) return false;
    entry->item = item;
    return true;
}

bool EntryList::Remove(std::int32_t id) {
    Text released;  // freed after the lock is let go
    std::lock_guard lock(mutex_);
    auto entry = Find(id);
    if (entry == entries_.end()) return false;
    released = std::move(entry->action);
    entries_.erase(entry);
    return true;
}

bool EntryList::Contains(std::int32_t id) const {
    std::lock_guard lock(mutex_);
    return Find(id) != entries_.end();
}

EntryList::Text EntryList::ActionOf(std::int32_t id) const {
    std::lock_guard lock(mutex_);
    auto entry = Find(id);
    return entry == entries_.end() ? nullptr : entry->action;
}

std::optional<std::uintptr_t> EntryList::ItemOf(std::int32_t id) const {
    std::lock_guard lock(mutex_);
    auto entry = Find(id);
    if (entry == entries_.end()) return std::nullopt;
    return entry->item;
}

std::vector<std::int32_t> EntryList::Ids() const {
    std::lock_guard lock(mutex_);
    std::vector<std::int32_t> ids;
    for (const Entry& entry : entries_) ids.push_back(entry.id);
    return ids;
}

}  // namespace halden::navigator
