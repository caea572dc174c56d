// Which names a web page may use to reach files under the terminal folder.
// Pages are outside input: a name must not climb out of the folder it is
// appended to, name another drive or stream, or open a device.
#pragma once

#include <cstdint>
#include <string_view>

namespace halden::exchange {

// A relative path that stays below the folder it is appended to: no leading
// separator, no ":" (drive letters, streams, device paths), no segment made
// only of dots and spaces ("..", ". ." and the like), no reserved device
// name. Both "\" and "/" separate segments.
bool IsContainedRelativePath(std::u16string_view path);

// A settings-file prefix for clean-up: wildcards are allowed, but no
// separator, ":" or "..", so the pattern stays inside the config folder.
bool IsSafeCleanupPrefix(std::u16string_view prefix);

// A long file name that clean-up may delete: "trelm-*.cookie" compared
// without regard to case. The directory search also matches short names and
// device wildcards, so each hit is checked again.
bool IsSettingsFileName(std::u16string_view fileName);

// Whether a file last written at `lastWrite` is old enough to delete at
// `now` (both UTC file times, 100 ns units). Files dated now or later are
// kept; a negative age deletes nothing.
bool IsOldEnoughToDelete(std::int64_t now, std::int64_t lastWrite, std::int32_t ageSeconds);

}  // namespace halden::exchange
