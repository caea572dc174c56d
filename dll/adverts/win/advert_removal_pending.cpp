// Until advert overlays are built no chart carries one.
#include "dll/adverts/win/advert_removal.h"

extern "C" int __stdcall RemoveHelper(HWND) {
    return 0;
}
