// The terminal folder and the files the terminal keeps in it.
#pragma once

#include <string>

#include "tools/terminal/options.h"

namespace standin {

// Absolute, with a trailing backslash; the running program's folder when the
// option is empty.
std::wstring ResolveFolder(const std::string& folderOption);

// Creates the folders and the files that are missing; the trade server's
// history files and the server name in config\terminal.ini are rewritten, as
// the terminal does when it connects. Other keys of terminal.ini are kept.
void WriteFolderFiles(const std::wstring& folder, const TerminalOptions& options);

}  // namespace standin
