// The module that carries the installer's dialog templates and type
// library: the program itself, or a test program built with the same
// resources.
#pragma once

#include <windows.h>

#include <string>

namespace installer::app {

HINSTANCE AppModule();
std::wstring AppModulePath();
// The folder of the program, with its trailing backslash.
std::wstring AppFolder();

}  // namespace installer::app
