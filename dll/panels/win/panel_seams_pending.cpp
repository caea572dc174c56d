// Until browser panels are built every panel is refused.
#include "dll/panels/win/panel_exports.h"

extern "C" {
int __stdcall DisplayBrowser2(HWND, int, const char*, int, int, const char*, int, int, int, int,
                              int) {
    return 0;
}
int __stdcall DisplayBrowser(HWND, int, const char*, int, int, const char*) {
    return 0;
}
int __stdcall RemoveBrowser(HWND) {
    return 0;
}
}
