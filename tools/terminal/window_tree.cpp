// Builds the terminal's window tree. Children are created in the order that
// readers of the tree walk it: the first child of the main window is the
// tool bar, its next sibling the Market Watch bar, whose first descendant
// chain leads to the symbol list.
#include <windows.h>
#include <commctrl.h>

#include <stdexcept>

#include "shared/win/text.h"
#include "tools/terminal/quotes.h"
#include "tools/terminal/terminal_core.h"
#include "tools/terminal/terminal_icon.h"
#include "tools/terminal/titles.h"

namespace standin {
namespace {

HINSTANCE Instance() {
    return ::GetModuleHandleW(nullptr);
}

void Register(const wchar_t* name, WNDPROC proc, UINT style, HBRUSH background) {
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.style = style;
    cls.lpfnWndProc = proc;
    cls.hInstance = Instance();
    cls.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    cls.hbrBackground = background;
    cls.lpszClassName = name;
    if (!::RegisterClassExW(&cls) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw std::runtime_error("cannot register a window class");
    }
}

HWND Create(TerminalCore* core, DWORD exStyle, const wchar_t* cls, const wchar_t* title,
            DWORD style, HWND parent, int id) {
    HWND window =
        ::CreateWindowExW(exStyle, cls, title, style, 0, 0, 10, 10, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), core);
    if (!window) throw std::runtime_error("cannot create a terminal window");
    return window;
}

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

void Observe(HWND window, TerminalCore* core) {
    ::SetWindowSubclass(window, TerminalCore::ObserveProc, 1, reinterpret_cast<DWORD_PTR>(core));
}

void AddColumn(HWND list, int index, const wchar_t* title, int width) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(title);
    column.cx = width;
    ::SendMessageW(list, LVM_INSERTCOLUMNW, index, reinterpret_cast<LPARAM>(&column));
}

HTREEITEM AddTreeItem(HWND tree, HTREEITEM parent, const std::wstring& text) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<wchar_t*>(text.c_str());
    insert.item.lParam = 0;
    return reinterpret_cast<HTREEITEM>(
        ::SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

}  // namespace

TerminalCore* CoreOf(HWND window) {
    return reinterpret_cast<TerminalCore*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

void TerminalCore::RegisterClasses() {
    HBRUSH face = ::GetSysColorBrush(COLOR_BTNFACE);
    Register(shared::win::Utf8ToWide(options.mainClassName).c_str(), MainProc, 0, face);
    Register(kControlBarClass, PaneProc, CS_HREDRAW | CS_VREDRAW, face);
    Register(kPaneClass, PaneProc, 0, face);
    Register(kChartFrameClass, FrameProc, CS_HREDRAW | CS_VREDRAW, face);
    Register(kChartViewClass, ChartProc, CS_HREDRAW | CS_VREDRAW, nullptr);
}

void TerminalCore::BuildWindows() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES |
                                                       ICC_TAB_CLASSES | ICC_BAR_CLASSES |
                                                       ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    RegisterClasses();

    MainTitleFacts facts{options.account, options.server, options.demo, ""};
    std::wstring title = shared::win::Utf8ToWide(MainWindowTitle(facts));
    windows.main =
        ::CreateWindowExW(0, shared::win::Utf8ToWide(options.mainClassName).c_str(), title.c_str(),
                          WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, options.left, options.top,
                          options.width, options.height, nullptr, nullptr, Instance(), this);
    if (!windows.main) throw std::runtime_error("cannot create the main window");
    ::SendMessageW(windows.main, WM_SETICON, ICON_SMALL,
                   reinterpret_cast<LPARAM>(TerminalSmallIcon()));
    CreateBars();

    CLIENTCREATESTRUCT client{nullptr, kFirstMdiChildId};
    windows.mdiClient = ::CreateWindowExW(
        WS_EX_CLIENTEDGE, L"MDIClient", nullptr, kChild | WS_VSCROLL | WS_HSCROLL, 0, 0, 10, 10,
        windows.main, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kMdiClientId)), Instance(),
        &client);
    if (!windows.mdiClient) throw std::runtime_error("cannot create the MDI client");
    Observe(windows.mdiClient, this);
    LayoutMain();

    FillMarketWatch(options.symbols);
    RebuildNavigator();
    SetPauseButtonText();
    for (const std::string& chart : options.charts) OpenChartOnUiThread(chart);
    if (options.visible) {
        ::ShowWindow(windows.main, SW_SHOWNORMAL);
        ::UpdateWindow(windows.main);
    }
}

void TerminalCore::CreateBars() {
    HWND main = windows.main;
    windows.toolBar = Create(this, 0, kControlBarClass, L"Standard", kChild, main, kToolBarId);

    windows.marketWatchBar =
        Create(this, 0, kControlBarClass, L"Market Watch", kChild, main, kMarketWatchBarId);
    windows.marketWatch = Create(this, 0, kPaneClass, L"Market Watch", kChild,
                                 windows.marketWatchBar, kMarketWatchId);
    windows.marketWatchList =
        Create(this, WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
               kChild | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
               windows.marketWatch, kMarketWatchListId);
    windows.tickList = Create(this, WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT,
                              windows.marketWatch, kTickListId);
    windows.marketWatchTabs = Create(this, 0, WC_TABCONTROLW, L"", kChild | TCS_BOTTOM,
                                     windows.marketWatch, kMarketWatchTabsId);
    Observe(windows.marketWatchList, this);
    ::SendMessageW(windows.marketWatchList, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT,
                   LVS_EX_FULLROWSELECT);
    AddColumn(windows.marketWatchList, 0, L"Symbol", 90);
    AddColumn(windows.marketWatchList, 1, L"Bid", 60);
    AddColumn(windows.marketWatchList, 2, L"Ask", 60);
    AddColumn(windows.tickList, 0, L"Time", 90);
    const wchar_t* tabs[] = {L"Symbols", L"Tick Chart"};
    for (int i = 0; i < 2; ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(tabs[i]);
        ::SendMessageW(windows.marketWatchTabs, TCM_INSERTITEMW, i,
                       reinterpret_cast<LPARAM>(&item));
    }

    windows.navigatorBar =
        Create(this, 0, kControlBarClass, L"Navigator", kChild, main, kNavigatorBarId);
    windows.navigator =
        Create(this, 0, kPaneClass, L"Navigator", kChild, windows.navigatorBar, kNavigatorId);
    windows.navigatorTree = Create(
        this, WS_EX_CLIENTEDGE, WC_TREEVIEWW, L"",
        kChild | WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
        windows.navigator, kNavigatorTreeId);

    windows.testerBar = Create(this, 0, kControlBarClass, L"Tester", kChild, main, kTesterBarId);
    windows.tester = Create(this, 0, kPaneClass, L"Tester", kChild, windows.testerBar, kTesterId);
    windows.testerPage =
        Create(this, 0, kPaneClass, L"Settings", kChild, windows.tester, kTesterPageId);
    windows.pauseButton = Create(this, 0, L"Button", L"", kChild | WS_TABSTOP | BS_PUSHBUTTON,
                                 windows.testerPage, kPauseButtonId);

    windows.statusArea = Create(this, 0, kPaneClass, L"", kChild, main, kStatusAreaId);
    windows.infoPane = Create(this, 0, kPaneClass, L"", kChild, windows.statusArea, kInfoPaneId);
    windows.child42 = Create(this, 0, kPaneClass, L"", WS_CHILD, main, kChild42Id);

    HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    for (HWND control : {windows.marketWatchList, windows.tickList, windows.marketWatchTabs,
                         windows.navigatorTree, windows.pauseButton}) {
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

void TerminalCore::FillMarketWatch(const std::vector<std::string>& symbols) {
    HWND list = windows.marketWatchList;
    ::SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        std::wstring name = shared::win::Utf8ToWide(symbols[i]);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = int(i);
        item.pszText = name.data();
        int index = int(::SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
        std::wstring bid = shared::win::Utf8ToWide(MadeUpQuote(symbols[i], 0));
        std::wstring ask = shared::win::Utf8ToWide(MadeUpQuote(symbols[i], 20));
        LVITEMW cell{};
        cell.iSubItem = 1;
        cell.pszText = bid.data();
        ::SendMessageW(list, LVM_SETITEMTEXTW, index, reinterpret_cast<LPARAM>(&cell));
        cell.iSubItem = 2;
        cell.pszText = ask.data();
        ::SendMessageW(list, LVM_SETITEMTEXTW, index, reinterpret_cast<LPARAM>(&cell));
    }
    if (!symbols.empty()) {
        LVITEMW state{};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
    }
    std::lock_guard lock(stateMutex);
    marketWatchSymbols = symbols;
}

void TerminalCore::RebuildNavigator() {
    HWND tree = windows.navigatorTree;
    ::SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    HTREEITEM accounts = AddTreeItem(tree, TVI_ROOT, L"Accounts");
    AddTreeItem(tree, accounts,
                std::to_wstring(options.account) + L": " + shared::win::Utf8ToWide(options.server));
    HTREEITEM indicators = AddTreeItem(tree, TVI_ROOT, L"Indicators");
    AddTreeItem(tree, indicators, L"Moving Average");
    AddTreeItem(tree, indicators, L"Relative Strength Index");
    HTREEITEM experts = AddTreeItem(tree, TVI_ROOT, L"Expert Advisors");
    AddTreeItem(tree, experts, L"Sample Expert");
    AddTreeItem(tree, TVI_ROOT, L"Custom Indicators");
    HTREEITEM scripts = AddTreeItem(tree, TVI_ROOT, L"Scripts");
    AddTreeItem(tree, scripts, L"Period Converter");
    ::SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(accounts));
}

void TerminalCore::LayoutMain() {
    RECT client;
    ::GetClientRect(windows.main, &client);
    MainLayout layout = LayoutMainWindow(client.right, client.bottom, options.metrics);
    auto place = [](HWND window, const Rect& r) {
        if (window) ::MoveWindow(window, r.left, r.top, r.width(), r.height(), TRUE);
    };
    place(windows.toolBar, layout.toolBar);
    place(windows.marketWatchBar, layout.marketWatchBar);
    place(windows.navigatorBar, layout.navigatorBar);
    place(windows.testerBar, layout.testerBar);
    place(windows.statusArea, layout.statusArea);
    place(windows.mdiClient, layout.mdiClient);
}

void TerminalCore::LayoutChildrenOf(HWND pane) {
    RECT client;
    ::GetClientRect(pane, &client);
    int width = client.right, height = client.bottom;
    auto place = [](HWND window, const Rect& r) {
        if (window) ::MoveWindow(window, r.left, r.top, r.width(), r.height(), TRUE);
    };
    Rect whole{0, 0, width, height};
    switch (::GetDlgCtrlID(pane)) {
        case kMarketWatchBarId:
        case kNavigatorBarId:
        case kTesterBarId:
            place(::GetWindow(pane, GW_CHILD), PaneInBar(width, height));
            break;
        case kMarketWatchId:
            place(::GetDlgItem(pane, kMarketWatchListId), SymbolListInMarketWatch(width, height));
            place(::GetDlgItem(pane, kTickListId), SymbolListInMarketWatch(width, height));
            place(::GetDlgItem(pane, kMarketWatchTabsId), TabsInMarketWatch(width, height));
            break;
        case kNavigatorId:
            place(::GetDlgItem(pane, kNavigatorTreeId), whole);
            break;
        case kTesterId:
            place(::GetDlgItem(pane, kTesterPageId), whole);
            break;
        case kTesterPageId:
            place(::GetDlgItem(pane, kPauseButtonId), PauseButtonInTesterPage(width, height));
            break;
        case kStatusAreaId:
            place(::GetDlgItem(pane, kInfoPaneId), whole);
            break;
        default:
            break;
    }
}

void TerminalCore::RunMessageLoop() {
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (windows.mdiClient && ::IsWindow(windows.mdiClient) &&
            ::TranslateMDISysAccel(windows.mdiClient, &message)) {
            continue;
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

}  // namespace standin
