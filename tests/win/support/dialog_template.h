// Dialog templates built in memory, for dialogs the tests show themselves.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace ui_driver_test {

class DialogTemplate {
  public:
    // Predefined control classes, by their template atoms.
    static constexpr WORD kButton = 0x0080, kStatic = 0x0082, kListBox = 0x0083;

    DialogTemplate(const std::wstring& caption, short width, short height);
    DialogTemplate& Add(WORD classAtom, WORD id, DWORD style, short x, short y, short width,
                        short height, const std::wstring& text = L"");
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

  private:
    void Words(const void* data, std::size_t bytes);
    void Text(const std::wstring& text);
    void AlignToDword();
    std::vector<WORD> words_;
};

}  // namespace ui_driver_test
