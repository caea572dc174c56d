#include "dll/panels/panel_rules.h"

#include <cstdio>

#include "shared/host_setting.h"
#include "shared/leading_integer.h"

namespace halden::panels {
namespace {

constexpr char kScheme[] = "http://";
constexpr char kPagePath[] = "/Halden.aspx?";

constexpr std::uint32_t Fnv1a(std::string_view text, std::uint32_t hash = 2166136261u) {
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Taken from the fixed parts as they were when the library was built.
constexpr std::uint32_t kFixedPartsDigest = Fnv1a(kPagePath, Fnv1a(kScheme));

// Read at run time through volatile, so that the comparison is made against
// the bytes the loaded image holds, not folded away by the compiler.
std::uint32_t DigestOfLoaded(const char* text, std::size_t size, std::uint32_t hash) {
    const volatile char* bytes = text;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 16777619u;
    }
    return hash;
}

bool IsPlainHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    for (char c : host) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!plain) return false;
    }
    return true;
}

}  // namespace

PanelLayout LayoutOf(std::uint32_t flags) {
    if (flags & kOverlay) return PanelLayout::kOverlay;
    if (flags & kEmbedded) return PanelLayout::kEmbedded;
    return PanelLayout::kTab;
}

bool HidesChart(std::uint32_t flags) {
    return (flags & (kEmbedded | kOverlay)) == 0;
}

bool WantsPageObject(std::uint32_t flags) {
    return (flags & kForcePageObject) != 0 || (flags & kNoPageObject) == 0;
}

bool PostsRefresh(std::uint32_t flags) {
    return (flags & (kNoRefresh | kEmbedded)) == 0;
}

int TickRequestOf(std::uint32_t flags) {
    if (flags & kTick300) return 1;
    if (flags & kTick100) return 2;
    return 0;
}

int TickIntervalOf(int request) {
    if (request == 1) return 300;
    if (request == 2) return 100;
    return 0;
}

PanelRect AnchorRect(int clientWidth, int clientHeight, int corner, int xOffset, int yOffset,
                     int width, int height) {
    PanelRect rect;
    switch (corner) {
        case 1:
            rect.left = clientWidth - width - xOffset;
            rect.top = yOffset;
            break;
        case 2:
            rect.left = xOffset;
            rect.top = clientHeight - height - yOffset;
            break;
        case 3:
            rect.left = clientWidth - width - xOffset;
            rect.top = clientHeight - height - yOffset;
            break;
        default:
            rect.left = xOffset;
            rect.top = yOffset;
            break;
    }
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    return rect;
}

std::string CheckTarget(int panelId) {
    return "/CheckHalden.aspx?id=" + std::to_string(panelId);
}

bool CheckAnswerPasses(std::string_view answer, int panelId) {
    return shared::LeadingInteger(answer, shared::IntegerOverflow::kSaturate,
                                  shared::LeadingBlanks::kAnyCBlank) == panelId;
}

CheckPlan PlanCheck(const OverrideSettings& settings, std::int32_t now) {
    CheckPlan plan;
    if (settings.server.empty()) return plan;
    if (settings.timeLimit >= now) {
        plan.backupServer = settings.server.substr(0, 199);
        plan.skipRequest = true;
    }
    return plan;
}

std::string BuiltInPageBase(std::string_view hostSetting) {
    std::string base = kScheme;
    base += hostSetting;
    base += kPagePath;
    return base;
}

bool IsIntactPageBase(std::string_view base) {
    const std::uint32_t loaded =
        DigestOfLoaded(kPagePath, sizeof(kPagePath) - 1,
                       DigestOfLoaded(kScheme, sizeof(kScheme) - 1, 2166136261u));
    if (loaded != kFixedPartsDigest) return false;
    const std::string_view scheme = kScheme;
    const std::string_view path = kPagePath;
    if (base.size() <= scheme.size() + path.size()) return false;
    if (!base.starts_with(scheme) || !base.ends_with(path)) return false;
    const std::string_view host =
        base.substr(scheme.size(), base.size() - scheme.size() - path.size());
    const shared::HostAndPort split = shared::SplitHostSetting(host);
    return IsPlainHost(split.host);
}

std::string CredentialsForAddress(std::string_view stored) {
    if (stored.size() >= 200) return {};
    std::size_t end = 0;
    while (end < stored.size() && static_cast<unsigned char>(stored[end]) >= 32) ++end;
    return std::string(stored.substr(0, end));
}

std::string PageAddress(const PageAddressParts& parts) {
    std::string address;
    if (parts.panelId == kLinkPanel && parts.link) {
        address = *parts.link;
    } else {
        address = parts.base;
        address += "id=" + std::to_string(parts.panelId);
        address += "&data1=" + parts.data1;
        address += "&data2=" + std::to_string(parts.data2);
        address += "&lang=" + parts.language;
    }
    if (parts.flags & kWithCredentials) {
        address += "&cred=";
        if (parts.credentials) address += CredentialsForAddress(*parts.credentials);
    }
    if (address.size() > kMaxPageAddress) address.resize(kMaxPageAddress);
    return address;
}

}  // namespace halden::panels
