// The rules of HTML windows that need no window: what the page's flags make
// of the dialog's style and place, and the title of a browser's own dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halden::panels {

// The Flags argument of OpenHtmlWindow.
enum HtmlWindowFlag : std::uint32_t {
    kHtmlWindowTopMost = 0x1,
    kHtmlWindowOwnedByMain = 0x2,
    kHtmlWindowNoSizingBorder = 0x4,
    kHtmlWindowNoMinimizeBox = 0x8,
    kHtmlWindowNoMaximizeBox = 0x10,
    kHtmlWindowClosesWithOpener = 0x20,
    kHtmlWindowFlatBorder = 0x40,
};

// The dialog template's style less the boxes and border the flags take away.
// Style bits as the platform numbers them (sizing border 0x40000, minimise
// box 0x20000, maximise box 0x10000).
std::uint32_t HtmlWindowStyle(std::uint32_t templateStyle, std::uint32_t flags) noexcept;

struct WindowPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The window's outer rectangle: the page's size, centred on the primary
// screen whatever position the page asked for (a window larger than the
// screen starts left of or above it, the middles still meet).
WindowPlace CentredHtmlWindow(int screenWidth, int screenHeight, int width, int height) noexcept;

// The browser's own dialogs end their titles with a suffix after "--": the
// title cut before the first "--" (spaces before it kept), or nothing when
// the title has no such suffix.
std::optional<std::u16string> TitleWithoutBrowserSuffix(std::u16string_view title);

// Why the frame of a page's window could not be found, as Float and Unfloat
// report it; 0 is success.
enum class FrameSearch : int {
    kFound = 0,
    kNoDocumentWindow = 1,    // the document gives no window
    kDocumentNotAWindow = 2,  // the document has no window interface
    kNoDocument = 3,          // the window's document cannot be taken
    kNotAPageWindow = 4,      // the object is not a page's window
};

}  // namespace halden::panels
