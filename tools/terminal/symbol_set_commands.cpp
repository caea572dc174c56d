// What the terminal does with its symbol set commands and the Symbols
// dialog command: a set replaces the Market Watch list (and symbols.sel, as
// the terminal keeps it), and the dialog lists the server's symbols.
#include <windows.h>

#include "shared/win/file_bytes.h"
#include "shared/win/system_facts.h"
#include "shared/win/text.h"
#include "shared/win/unique_handle.h"
#include "tools/terminal/folder_files.h"
#include "tools/terminal/symbol_set_files.h"
#include "tools/terminal/terminal_core.h"

namespace standin {
namespace {

inline constexpr int kSymbolsDialogListId = 1;

// The n-th "*.set" file of the folder in the directory search's order.
std::wstring NthSetFile(const std::wstring& setFolder, int index) {
    WIN32_FIND_DATAW entry;
    shared::win::UniqueFindHandle find(::FindFirstFileW((setFolder + L"*.set").c_str(), &entry));
    if (!find) return {};
    int position = 0;
    do {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (position++ == index) return entry.cFileName;
    } while (::FindNextFileW(find.get(), &entry));
    return {};
}

}  // namespace

std::string TerminalCore::ApplySymbolSet(const Command& command) {
    // A MetaTrader 5 terminal keeps its sets in the data folder of the
    // program it runs as, in UTF-16.
    std::wstring setFolder;
    if (command.metaTrader5) {
        auto data = shared::win::DataFolder();
        if (!data) return "symbol set " + std::to_string(command.index) + ": no data folder";
        setFolder = *data + L"profiles\\symbolsets\\";
    } else {
        setFolder = folder + L"symbolsets\\";
    }
    std::wstring file = NthSetFile(setFolder, command.index);
    std::string kind = command.metaTrader5 ? "symbol set (MetaTrader 5) " : "symbol set ";
    if (file.empty()) return kind + std::to_string(command.index) + ": no such set";
    std::string bytes = shared::win::ReadFileBytes(setFolder + file).value_or("");
    auto symbols = command.metaTrader5 ? SymbolSetLinesUtf16(bytes) : SymbolSetLines(bytes);
    FillMarketWatch(symbols);
    if (options.writeFolderFiles) {
        std::wstring selected =
            folder + L"history\\" + shared::win::Utf8ToWide(options.server) + L"\\symbols.sel";
        shared::win::ReplaceFileBytes(selected, SymbolsSel(symbols), FILE_SHARE_READ);
    }
    std::string name = shared::win::WideToUtf8(file.substr(0, file.rfind(L'.')));
    return kind + name + " applied: " + std::to_string(symbols.size()) + " symbols";
}

std::string TerminalCore::ShowSymbolsDialog() {
    if (symbolsDialog && ::IsWindow(symbolsDialog)) {
        ::SetForegroundWindow(symbolsDialog);
        return "symbols dialog brought forward";
    }
    symbolsDialog = ::CreateWindowExW(WS_EX_DLGMODALFRAME, L"#32770", L"Symbols",
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 120, 120,
                                      360, 420, windows.main, nullptr, nullptr, nullptr);
    if (!symbolsDialog) return "symbols dialog not created";
    HWND list = ::CreateWindowExW(
        WS_EX_CLIENTEDGE, L"LISTBOX", L"",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 8, 8, 330, 370, symbolsDialog,
        reinterpret_cast<HMENU>(INT_PTR{kSymbolsDialogListId}), nullptr, nullptr);
    for (const std::string& symbol : options.symbols) {
        std::wstring text = shared::win::Utf8ToWide(symbol);
        ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    return "symbols dialog shown: " + std::to_string(options.symbols.size()) + " symbols";
}

}  // namespace standin
