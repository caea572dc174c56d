// The rules of browser panels that need no window: what the flags ask for,
// where an embedded panel sits, what the panel server's check answers mean,
// when the backup server of override.ini stands in for the panel server, and
// the page address a panel navigates to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halden::panels {

// Flags of DisplayBrowser2; other bits mean nothing.
inline constexpr std::uint32_t kNoClose = 0x1;
inline constexpr std::uint32_t kForcePageObject = 0x2;
inline constexpr std::uint32_t kTick300 = 0x4;
inline constexpr std::uint32_t kTick100 = 0x8;
inline constexpr std::uint32_t kNoPageObject = 0x10;
inline constexpr std::uint32_t kWithCredentials = 0x20;
inline constexpr std::uint32_t kNoRefresh = 0x40;
inline constexpr std::uint32_t kEmbedded = 0x400;
inline constexpr std::uint32_t kMovable = 0x800;
inline constexpr std::uint32_t kFlatBorder = 0x1000;
inline constexpr std::uint32_t kOverlay = 0x2000;
inline constexpr std::uint32_t kFillVertical = 0x4000;

inline constexpr int kLinkPanel = 4856;

enum class PanelLayout { kTab, kEmbedded, kOverlay };

// Overlay wins over embedded, as the container is built.
PanelLayout LayoutOf(std::uint32_t flags);
// The chart is hidden only in tab mode (neither embedded nor overlay bit).
bool HidesChart(std::uint32_t flags);
bool WantsPageObject(std::uint32_t flags);
bool PostsRefresh(std::uint32_t flags);
// lParam of the tick request the frame gets (1: 300 ms, 2: 100 ms), 0 none;
// and the interval a request asks for (0: none).
int TickRequestOf(std::uint32_t flags);
int TickIntervalOf(int request);

struct PanelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PanelRect&) const = default;
};

// Where an embedded panel sits in a client area of clientWidth x
// clientHeight: corner 1 top right, 2 bottom left, 3 bottom right, any other
// top left; the offsets are distances from that corner.
PanelRect AnchorRect(int clientWidth, int clientHeight, int corner, int xOffset, int yOffset,
                     int width, int height);

// The check request's path and query.
std::string CheckTarget(int panelId);
// The check passes when the answer's leading integer (as atoi reads it) is
// the panel id.
bool CheckAnswerPasses(std::string_view answer, int panelId);

// override.ini's [Settings] as read.
struct OverrideSettings {
    std::string server;          // at most 199 characters
    std::int32_t timeLimit = 0;  // seconds since 1970, UTC
};
// What a panel check does before it asks the panel server.
struct CheckPlan {
    std::string backupServer;  // empty: the built-in base
    bool skipRequest = false;  // the backup server is in force: pass at once
};
CheckPlan PlanCheck(const OverrideSettings& settings, std::int32_t now);

// "http://" + host + "/Halden.aspx?".
std::string BuiltInPageBase(std::string_view hostSetting);
// The guard against an altered built-in base: it is exactly the scheme, a
// plain host name (letters, digits, '-', '.', an optional ":port") and the
// page path, and the fixed parts still match the digest taken when the
// library was built.
bool IsIntactPageBase(std::string_view base);

// The credentials part of a page address: the stored text when it is
// shorter than 200 bytes, cut at its first byte below 32; otherwise nothing.
std::string CredentialsForAddress(std::string_view stored);

struct PageAddressParts {
    std::string base;  // backup server or built-in base
    int panelId = 0;
    std::string data1;  // inserted unchanged
    int data2 = 0;
    std::string language;
    std::optional<std::string> link;  // the chart's VornLink text
    std::uint32_t flags = 0;
    std::optional<std::string> credentials;  // stored credentials text
};

inline constexpr std::size_t kMaxPageAddress = 4999;

// Base, "id=..&data1=..&data2=..", "&lang=", the link panel's own address
// instead of all that, then "&cred=" with flag 0x20; at most 4999
// characters.
std::string PageAddress(const PageAddressParts& parts);

}  // namespace halden::panels
