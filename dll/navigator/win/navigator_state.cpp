#include "dll/navigator/win/navigator_state.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "shared/data_folder.h"
#include "shared/win/system_facts.h"

namespace halden::navigator {
namespace {

ProcessLock g_navigatorLock;
std::atomic<bool> g_terminalInfoShown{false};

struct KeptTexts {
    std::mutex mutex;
    std::vector<std::shared_ptr<const std::string>> texts;
};

}  // namespace

ProcessLock& NavigatorLock() {
    return g_navigatorLock;
}
std::atomic<bool>& TerminalInfoShown() {
    return g_terminalInfoShown;
}

EntryList& Entries() {
    // Never destroyed: window procedures and action threads may still read
    // it while the process ends.
    static EntryList* entries = new EntryList();
    return *entries;
}

const char* KeepForProcess(std::shared_ptr<const std::string> text) {
    static KeptTexts* kept = new KeptTexts();
    const char* characters = text->c_str();
    std::lock_guard lock(kept->mutex);
    // A text is kept once however often it is lent out.
    if (std::find(kept->texts.begin(), kept->texts.end(), text) == kept->texts.end()) {
        kept->texts.push_back(std::move(text));
    }
    return characters;
}

std::optional<std::wstring> TerminalFolder() {
    std::wstring module = shared::win::ModulePath();
    auto folder = shared::TerminalFolderOf(
        std::u16string_view(reinterpret_cast<const char16_t*>(module.data()), module.size()));
    if (!folder) return std::nullopt;
    return std::wstring(folder->begin(), folder->end());
}

}  // namespace halden::navigator
