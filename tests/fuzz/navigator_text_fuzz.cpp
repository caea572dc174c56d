// Names and action texts come from MQL4 programs: whatever they hold, every
// part the rules hand back lies inside the text, and the list of entries
// never grows past its bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dll/navigator/navigator_rules.h"

namespace {

bool Inside(std::string_view part, std::string_view text) {
    if (part.empty()) return true;
    return part.data() >= text.data() && part.data() + part.size() <= text.data() + text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    using namespace halden::navigator;
    Action action = ParseAction(text);
    if (!Inside(action.title, text) || !Inside(action.target, text)) std::abort();
    if (action.kind == Action::Kind::StartProgram && action.code != 14 && action.code != 15 &&
        action.code != 16) {
        std::abort();
    }
    DisplayName name = ClassifyDisplayName(text);
    if (!Inside(name.section, text) || !Inside(name.key, text)) std::abort();
    auto grouped = SplitGroup(text);
    if (!Inside(grouped.item, text)) std::abort();
    if (grouped.group && grouped.group->size() + grouped.item.size() + 1 != text.size())
        std::abort();

    EntryList list;
    for (std::size_t i = 0; i < size; ++i) {
        std::int32_t id = data[i] % 8;
        switch (data[i] >> 6) {
            case 0:
                list.Add(id, std::string(text.substr(i)));
                break;
            case 1:
                list.Remove(id);
                break;
            case 2:
                list.ReplaceAction(id, "x");
                break;
            default:
                list.ActionOf(id);
                break;
        }
        if (list.size() > kMaxEntries) std::abort();
    }
    return 0;
}
