// The terminal info label: which kind a request makes, its font size, and
// when a click opens the label's address.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace halden::navigator {

// The pane that carries the label: class "AfxWnd..." with this id, inside
// the window with the parent id.
inline constexpr int kInfoPaneId = 1137;
inline constexpr int kInfoPaneParentId = 81;
inline constexpr std::string_view kInfoPaneClassPrefix = "AfxWnd";

inline constexpr int kLabelTop = 3;
inline constexpr int kLabelHeight = 15;
// Characters of the label's text that are drawn.
inline constexpr int kLabelTextLimit = 199;

inline constexpr std::int32_t kDefaultColour = -1;
inline constexpr std::int32_t kLinkColour = 0xff0000;

enum class LabelKind { Plain, Linked };

struct LabelStyle {
    LabelKind kind = LabelKind::Plain;
    int controlId = 0;
};
// Plain only without an address and with the default colour.
LabelStyle ChooseLabelStyle(std::string_view clickAddress, std::int32_t colour);

// The height to ask the font for: 8 points at the screen's pixels per
// logical inch, as a character height (negative), rounded.
int LabelFontHeight(int pixelsPerInch);

// Whether a click at `now` (seconds) opens the address: only with an
// address, and only when the last handled click was in an earlier second.
bool ClickOpensAddress(bool hasAddress, std::int64_t now, std::optional<std::int64_t> lastClick);

}  // namespace halden::navigator
