#include "dll/exchange/download_rules.h"

namespace halden::exchange {

bool IsProgramDownload(std::int32_t flags) {
    return (flags & kDownloadAsArchive) == 0;
}

std::u16string DownloadFilePath(std::u16string_view tempFolder, std::uint32_t tickCount,
                                std::int32_t flags) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string path(tempFolder);
    path += u"mt4";
    for (int shift = 28; shift >= 0; shift -= 4) path += kDigits[(tickCount >> shift) & 0xF];
    path += IsProgramDownload(flags) ? u".exe" : u".zip";
    return path;
}

std::optional<DownloadResult> ResultOfStatus(std::int32_t status) {
    if (status < 100 || status > 299) return DownloadResult::kStatusRefused;
    if (status == 246) return DownloadResult::kStatusWithheld;
    return std::nullopt;
}

bool MayStartDownloadedProgram(std::int32_t verifierAnswer) {
    return verifierAnswer == 0;
}

bool ShellOpened(std::intptr_t shellAnswer) {
    return shellAnswer > 32;
}

}  // namespace halden::exchange
