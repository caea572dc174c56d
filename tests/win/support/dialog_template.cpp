#include "tests/win/support/dialog_template.h"

#include <cstring>

namespace ui_driver_test {

DialogTemplate::DialogTemplate(const std::wstring& caption, short width, short height) {
    DLGTEMPLATE header{};
    header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE;
    header.cx = width;
    header.cy = height;
    Words(&header, sizeof header);
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the standard dialog class
    Text(caption);
    words_.push_back(8);  // font size, then face
    Text(L"MS Shell Dlg");
}

DialogTemplate& DialogTemplate::Add(WORD classAtom, WORD id, DWORD style, short x, short y,
                                    short width, short height, const std::wstring& text) {
    AlignToDword();
    DLGITEMTEMPLATE item{};
    item.style = style | WS_CHILD | WS_VISIBLE;
    item.x = x;
    item.y = y;
    item.cx = width;
    item.cy = height;
    item.id = id;
    Words(&item, sizeof item);
    words_.push_back(0xFFFF);
    words_.push_back(classAtom);
    Text(text);
    words_.push_back(0);  // no creation data
    // The header's item count sits in the first words.
    auto* header = reinterpret_cast<DLGTEMPLATE*>(words_.data());
    ++header->cdit;
    return *this;
}

void DialogTemplate::Words(const void* data, std::size_t bytes) {
    const std::size_t old = words_.size();
    words_.resize(old + bytes / sizeof(WORD));
    std::memcpy(words_.data() + old, data, bytes);
}

void DialogTemplate::Text(const std::wstring& text) {
    for (wchar_t c : text) words_.push_back(static_cast<WORD>(c));
    words_.push_back(0);
}

void DialogTemplate::AlignToDword() {
    if (words_.size() % 2) words_.push_back(0);
}

}  // namespace ui_driver_test
