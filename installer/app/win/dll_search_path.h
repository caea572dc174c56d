// The installer runs elevated from wherever it was downloaded, so a library
// planted in that folder must never be loaded in its place of a system one.
#pragma once

#include <windows.h>

namespace installer::app {

// Call first, before anything can load a library: later loads search the
// system folder only (without the newer call, at least not the program's
// folder or the current folder).
void RestrictLibrarySearch();

// A system library by its full path in the system folder.
HMODULE LoadSystemLibrary(const wchar_t* fileName);

}  // namespace installer::app
