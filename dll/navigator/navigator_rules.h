// What the Navigator entries mean: how a name becomes the text shown in the
// tree, how an action text says what a double-click does, and the list of
// entries the library keeps for the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halden::navigator {

// The terminal's own control ids around its Navigator tree.
inline constexpr int kNavigatorTreeId = 35439;
inline constexpr int kNavigatorPaneId = 82;

inline constexpr std::size_t kMaxEntries = 100;
// Item texts are compared as the tree gives them, up to this many characters.
inline constexpr std::size_t kItemTextLimit = 998;

// Result codes of AddToNavigator and RemoveFromNavigator.
enum AddResult : int { kAdded = 0, kNoTree = 2, kAlreadyInTree = 3, kListFull = 10 };
enum RemoveResult : int { kRemoved = 0, kNoSuchEntry = 1, kInvalidId = 2 };

// How the name given to AddToNavigator is turned into the text of the item.
struct DisplayName {
    enum class Kind { LiveChat, IniKey, Plain };
    Kind kind = Kind::Plain;
    std::string_view section;  // IniKey: the text between "!" and the first ":"
    std::string_view key;      // IniKey: the rest
};
DisplayName ClassifyDisplayName(std::string_view name);

// The fixed text of the live-chat entry.
inline constexpr char16_t kLiveChatText[] = u"\u5728\u7ebf\u5ba2\u670d";

// A text "group|item" is split at its first bar; without one there is no group.
template <typename Char>
struct GroupedText {
    std::optional<std::basic_string_view<Char>> group;
    std::basic_string_view<Char> item;
};
template <typename Char>
GroupedText<Char> SplitGroup(std::basic_string_view<Char> text) {
    std::size_t bar = text.find(Char('|'));
    if (bar == std::basic_string_view<Char>::npos) return {std::nullopt, text};
    return {text.substr(0, bar), text.substr(bar + 1)};
}

// What a double-click on an entry does, by its action text. Views point into
// the text that was parsed.
struct Action {
    enum class Kind {
        None,          // nothing
        Shell,         // open `target` with the shell
        Link,          // new chart with a link panel: `title`, `target` is the address
        InvalidLink,   // "!U" without the "!" before the address
        StartProgram,  // new chart, internal message `code` naming `target`
        Run,           // open `target` below the terminal's experts\libraries folder
    };
    Kind kind = Kind::None;
    std::string_view title;
    std::string_view target;
    unsigned code = 0;
    bool pressEnter = false;
    // Link, InvalidLink and StartProgram open a new chart first.
    bool opensChart() const {
        return kind == Kind::Link || kind == Kind::InvalidLink || kind == Kind::StartProgram;
    }
};
Action ParseAction(std::string_view text);

// The entries added in this process, in the order they were added. Action
// texts are shared: an action under way (and the message it posted, which
// the terminal reads later) keeps its text while the entry is replaced or
// removed. The list guards itself with a short lock that is never held while
// anything else is waited for, so the terminal's window thread may read it
// while an export changes it.
class EntryList {
  public:
    using Text = std::shared_ptr<const std::string>;

    std::size_t size() const;
    bool full() const { return size() >= kMaxEntries; }

    // Appends an entry; false when the list is full.
    bool Add(std::int32_t id, std::string action);
    // Of the first entry with this id; false when there is none.
    bool ReplaceAction(std::int32_t id, std::string action);
    bool SetItem(std::int32_t id, std::uintptr_t item);
    // Removes the first entry with this id; false when there is none.
    bool Remove(std::int32_t id);

    bool Contains(std::int32_t id) const;
    Text ActionOf(std::int32_t id) const;  // null when there is no entry
    std::optional<std::uintptr_t> ItemOf(std::int32_t id) const;
    std::vector<std::int32_t> Ids() const;

  private:
    struct Entry {
        std::int32_t id = 0;
        std::uintptr_t item = 0;
        Text action;
    };
    std::vector<Entry>::iterator Find(std::int32_t id);
    std::vector<Entry>::const_iterator Find(std::int32_t id) const;

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace halden::navigator
