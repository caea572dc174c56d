// The terminal's interface language for MQL4 programs.
#include <windows.h>

#include "dll/core/export_results.h"
#include "dll/exchange/win/interface_language.h"

namespace {
// The registry form is documented as a buffer of this size.
constexpr std::size_t kStoredLanguageBufferSize = 100;
}  // namespace

extern "C" {

const char* __stdcall GetMetatraderLanguage(int window) {
    static_assert(kStoredLanguageBufferSize <= halden::kEmptyResultSize);
    return halden::NarrowTextResult([&] {
        auto language =
            halden::InterfaceLanguage(reinterpret_cast<HWND>(static_cast<INT_PTR>(window)));
        return halden::KeepNarrowResult(language.text,
                                        language.asStored ? kStoredLanguageBufferSize : 0);
    });
}

}  // extern "C"
