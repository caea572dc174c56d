// Builds a dialog template in memory, in the layout DialogBoxIndirect reads:
// a DLGTEMPLATE, menu, class and title, then DWORD-aligned items, each with
// its class name, text and an empty creation-data field.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace hosting_test {

struct TemplateItem {
    std::wstring className;
    std::wstring text;
    WORD id;
    short x, y, width, height;  // dialog units
    DWORD style = WS_CHILD | WS_VISIBLE;
};

class DialogTemplate {
  public:
    DialogTemplate(const std::wstring& title, short width, short height,
                   const std::vector<TemplateItem>& items) {
        DLGTEMPLATE header{};
        header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
        header.cdit = static_cast<WORD>(items.size());
        header.cx = width;
        header.cy = height;
        Append(&header, sizeof(header));
        words_.push_back(0);  // no menu
        words_.push_back(0);  // the standard dialog class
        AppendText(title);
        for (const TemplateItem& item : items) {
            if (words_.size() % 2) words_.push_back(0);
            DLGITEMTEMPLATE entry{};
            entry.style = item.style;
            entry.x = item.x;
            entry.y = item.y;
            entry.cx = item.width;
            entry.cy = item.height;
            entry.id = item.id;
            Append(&entry, sizeof(entry));
            AppendText(item.className);
            AppendText(item.text);
            words_.push_back(0);  // no creation data
        }
    }

    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

  private:
    void Append(const void* data, std::size_t bytes) {
        const std::size_t at = words_.size();
        words_.resize(at + bytes / sizeof(WORD));
        std::memcpy(words_.data() + at, data, bytes);
    }
    void AppendText(const std::wstring& text) {
        words_.insert(words_.end(), text.begin(), text.end());
        words_.push_back(0);
    }

    // Kept as WORDs so that the whole template is WORD- and, from the start
    // of the vector's storage, DWORD-aligned.
    std::vector<WORD> words_;
};

}  // namespace hosting_test
