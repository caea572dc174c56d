// The per-user data folder of newer terminals, named by a digest of the
// terminal folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shared {

// The terminal folder of a module path: everything before the last
// backslash; nothing when there is no backslash.
std::optional<std::u16string> TerminalFolderOf(std::u16string_view modulePath);

// MD5 (UTF-16 rule) of the folder with only a-z upper-cased.
std::string DataFolderHash(std::u16string_view terminalFolder);

// appData + "\MetaQuotes\Terminal\" + hash + "\".
std::optional<std::u16string> DataFolderFor(std::u16string_view modulePath,
                                            std::u16string_view appData);

}  // namespace shared
