#include "dll/script/terminal_queries.h"

#include <algorithm>

#include "dll/exchange/scramble_keys.h"
#include "dll/exchange/stored_text.h"
#include "shared/ascii_case.h"
#include "shared/base64.h"

namespace halden::script {

std::int32_t OsVersionNumber(std::uint32_t major, std::uint32_t minor) noexcept {
    return static_cast<std::int32_t>(major * 1000u + minor);
}

bool IsChartTitle(std::wstring_view title) noexcept {
    return title.find(L',') != std::wstring_view::npos;
}

bool AppendChartTitle(std::wstring& list, std::wstring_view title) {
    if (list.size() + title.size() >= kChartListLimit) return false;
    if (!list.empty()) list += L';';
    list += title;
    return true;
}

bool IsSavedTesterSettings(std::wstring_view fileName) noexcept {
    constexpr std::wstring_view kExtension = L".ini";
    if (fileName.size() < kExtension.size()) return false;
    if (!shared::EqualsIgnoringAsciiCase(fileName.substr(fileName.size() - kExtension.size()),
                                         kExtension)) {
        return false;
    }
    return !shared::EqualsIgnoringAsciiCase(fileName, std::wstring_view(L"lastparameters.ini"));
}

std::optional<std::wstring> LiteralNamePart(std::wstring_view text) {
    constexpr std::wstring_view kRefused = L"*?<>\"\\/:|";
    for (wchar_t c : text) {
        if (c < 0x20 || kRefused.find(c) != std::wstring_view::npos) return std::nullopt;
    }
    if (text.find(L"..") != std::wstring_view::npos) return std::nullopt;
    return std::wstring(text);
}

bool NameHolds(std::wstring_view loweredName, std::wstring_view loweredText) noexcept {
    return loweredName.find(loweredText) != std::wstring_view::npos;
}

std::string RedirectPlainText(std::int64_t unixSeconds, std::int32_t account,
                              std::string_view brokerServer, std::string_view demo) {
    auto time = static_cast<std::int32_t>(static_cast<std::uint32_t>(unixSeconds));
    std::string plain = std::to_string(time) + '|' + std::to_string(account) + '|';
    plain += brokerServer;
    plain += '|';
    plain += demo;
    return plain;
}

std::string RedirectValue(std::string_view plainText) {
    std::string value = shared::Base64Encode(exchange::Scramble(
        plainText, exchange::kCredentialsScrambleKey, exchange::kScrambleInitialByte));
    std::replace(value.begin(), value.end(), '=', '-');
    return value;
}

std::wstring RedirectAddress(std::wstring_view newUrl, std::string_view redirectValue) {
    std::wstring address(newUrl);
    address += newUrl.find(L'?') != std::wstring_view::npos ? L"&cred=" : L"?cred=";
    address.append(redirectValue.begin(), redirectValue.end());  // Base64 is ASCII
    return address;
}

}  // namespace halden::script
