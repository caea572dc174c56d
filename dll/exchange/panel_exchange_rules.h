// Rules of the two channels between an MQL4 program and its panel's page: the
// text queues of the page object and the per-panel property store (named
// texts on the chart frame window). The result codes are what MQL4 programs
// test, so each export's set is spelled out here once.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace halden::exchange {

// --- Queue exports.

// SetQueue1 / SetQueue2 (and the wide forms).
enum class QueueStoreResult : int {
    kNoPanel = 0,       // the chart carries no NewsWindowProcessed mark
    kNoPageObject = 1,  // marked, but the page object does not exist yet: text dropped
    kStored = 2,
};

// GetQueue1W_File / GetQueue2W_File.
enum class QueueFileResult : int {
    kCannotCreate = 0,
    kWritten = 1,
    kQueueEmpty = 2,  // no file is touched
};

// --- Property file exports: the same outcomes, two sets of codes.

enum class PropertyFileOutcome { kWritten, kEntryEmpty, kCannotCreate };

// GetProperty_File: 1 written, 0 absent or empty, -1 not created.
int NarrowPropertyFileCode(PropertyFileOutcome outcome);
// GetPropertyW_File: 1 written, 2 absent or empty, 0 not created.
int WidePropertyFileCode(PropertyFileOutcome outcome);

// --- Per-panel store.

// Distinct entry names one chart frame window may carry. Each name holds a
// system atom for as long as the window lives, and atoms are a small shared
// table (16K names for the whole desktop), so a page making up names without
// end must not use them up.
inline constexpr std::size_t kMaxPanelPropertyNames = 1024;

// A window property name takes at most this many characters.
inline constexpr std::size_t kMaxPropertyNameLength = 255;

// Names a page or program may use for an entry: not empty, not too long, not
// one of Halden's own property names, and not of the "#<number>" form, which
// the system reads as an integer atom rather than a name.
bool IsPanelEntryName(std::wstring_view name);

// SetProperty's one-shot hand-over: a value "!file:<name>" names a file
// whose contents become the value; the file is deleted by the call. The file
// name, or nothing when the value is an ordinary one.
inline constexpr std::string_view kFileValuePrefix = "!file:";
std::optional<std::string_view> HandOverFileName(std::string_view value);

// The value a hand-over file gives: its bytes up to the first zero byte.
std::string_view HandOverValue(std::string_view fileBytes);

}  // namespace halden::exchange
