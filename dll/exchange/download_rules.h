// Rules of a file download that a program or a page asks for: the result
// codes that tell how far it got, the name of the saved file, which answers
// of the server end it early, and when a downloaded program may be started.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halden::exchange {

// What a download reports to its caller; the values are the documented codes.
enum class DownloadResult : std::int32_t {
    kNoRequestObject = 1,      // the HTTP request object could not be created
    kAddressRejected = 2,      // the request could not be opened
    kNotSent = 3,              // no connection, name not found and the like
    kNoStatus = 4,             // the response status could not be read
    kStatusRefused = 5,        // status outside 100 to 299
    kBodyUnreadable = 6,       // the response body could not be read
    kBodyNotBytes = 7,         // the body is not an array of bytes
    kBodyNotOneDimension = 8,  // the byte array has more than one dimension
    kFileNotCreated = 9,       // the temporary file could not be created or written
    kNotOpened = 10,           // saved but not opened (or refused); deleted again
    kStatusWithheld = 11,      // status 246: nothing is saved
    kOpened = 100,             // saved and opened
};

// Bit 0 of the flags saves the file as an archive; the other bits are unused.
inline constexpr std::int32_t kDownloadAsArchive = 1;

// Without the archive bit the file is saved as a program, and a program is
// started only when its code signature holds.
bool IsProgramDownload(std::int32_t flags);

// tempFolder (with its trailing backslash) + "mt4" + the tick count as eight
// upper-case hexadecimal digits + ".zip" or ".exe".
std::u16string DownloadFilePath(std::u16string_view tempFolder, std::uint32_t tickCount,
                                std::int32_t flags);

// The result a response status ends the download with, or nothing when the
// body is to be saved.
std::optional<DownloadResult> ResultOfStatus(std::int32_t status);

// Whether a downloaded program may be started, from the system's signature
// verifier's answer (an HRESULT-like code): only an answer of success
// allows it. Every other answer (no signature, a signature that does not
// hold, an untrusted or revoked publisher, a verifier that is missing or
// could not run) keeps it from starting, since the file came from outside.
bool MayStartDownloadedProgram(std::int32_t verifierAnswer);

// Whether the shell's answer to "open" (a value it documents as above 32 on
// success) means the file was opened.
bool ShellOpened(std::intptr_t shellAnswer);

}  // namespace halden::exchange
