// The panel server's check answer and a chart's link text are outside
// input: whatever they hold, the check reads one integer and the page
// address stays within its bound and starts with the link.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dll/panels/panel_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool passes = halden::panels::CheckAnswerPasses(text, 4242);
    if (passes && text.find("4242") == std::string_view::npos) std::abort();
    halden::panels::PageAddressParts parts;
    parts.panelId = halden::panels::kLinkPanel;
    parts.link = std::string(text);
    parts.flags = halden::panels::kWithCredentials;
    parts.credentials = std::string(text.substr(0, size / 2));
    const std::string address = halden::panels::PageAddress(parts);
    if (address.size() > halden::panels::kMaxPageAddress) std::abort();
    if (!std::string_view(address).starts_with(text.substr(0, address.size()))) std::abort();
    (void)halden::panels::IsIntactPageBase(text);
    return 0;
}
