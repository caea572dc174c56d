// The Authenticode check both deliverables make before they start a program
// they downloaded: WinVerifyTrust without UI, revocation checked along the
// whole chain. `heldFile` is the caller's open handle on the file, so the
// bytes checked are the bytes that will be started. The answer is the
// verifier's own (0 for a valid signature); what follows from it is each
// caller's pure trust rule.
#pragma once

#include <string>

namespace shared::win {

long VerifyFileSignature(const std::wstring& path, void* heldFile);

}  // namespace shared::win
