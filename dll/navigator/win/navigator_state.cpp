#include "dll/navigator/win/navigator_state.h"

#include <algorithm>
#include <mutex>
#include <vector>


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

}  // namespace halden::navigator
