// The banner logo: a picture button at the right end of the terminal's tool
// bar, made once per process by a thread of its own, which waits for the tool
// bar and then serves the button for as long as it exists.
#pragma once

#include <windows.h>

namespace halden::adverts {

// DisplayBannerLogo: the first call starts the button thread, every call
// returns 1. The picture names are in the system code page.
int DisplayBanner(const char* largePicture, const char* smallPicture, int buttonWidth,
                  int brokerId);

// The tool bar: the first descendant of the main window of class
// "AfxControlBar42" (any case) with control id 59419.
HWND FindToolBar(HWND mainWindow);

}  // namespace halden::adverts
