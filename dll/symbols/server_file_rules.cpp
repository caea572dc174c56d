#include "dll/symbols/server_file_rules.h"

#include <algorithm>
#include <cstdint>

namespace halden::symbols {
namespace {

// The text of a fixed-size field, cut at its first zero; a field that runs
// past the end of the data stops there.
std::string_view FieldText(std::string_view data, std::size_t offset, std::size_t size) {
    if (offset >= data.size()) return {};
    std::string_view field = data.substr(offset, size);
    return field.substr(0, field.find('\0'));
}

std::uint32_t ReadUint32(std::string_view data, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value =
            (value << 8) | static_cast<unsigned char>(data[offset + static_cast<std::size_t>(i)]);
    }
    return value;
}

}  // namespace

bool IsPlainServerName(std::u16string_view server) noexcept {
    if (server.empty()) return false;
    if (server.find_first_of(u"\\/:") != std::u16string_view::npos) return false;
    if (server.find(u"..") != std::u16string_view::npos) return false;
    return server.find_first_not_of(u". ") != std::u16string_view::npos;
}

std::string AllSymbolsText(std::string_view symbolsRaw, std::string_view groupsRaw) {
    std::string text;
    if (groupsRaw.empty()) return text;
    const std::size_t records = symbolsRaw.size() / kSymbolRecordSize;
    text.reserve(records * 64);
    for (std::size_t i = 0; i < records; ++i) {
        std::string_view record = symbolsRaw.substr(i * kSymbolRecordSize, kSymbolRecordSize);
        if (i) text += '\t';
        text += FieldText(record, 0, kSymbolNameSize);
        text += '|';
        text += FieldText(record, kSymbolDescriptionOffset, kSymbolDescriptionSize);
        text += '|';
        // In 64 bits: a large group number must not wrap round into the file.
        std::uint64_t groupOffset =
            std::uint64_t{ReadUint32(record, kSymbolGroupOffset)} * kGroupRecordSize;
        if (groupOffset < groupsRaw.size()) {
            text += FieldText(groupsRaw, static_cast<std::size_t>(groupOffset), kGroupNameSize);
        }
    }
    return text;
}

std::string MarketWatchText(std::string_view symbolsSel) {
    std::string text;
    const std::size_t chunks = symbolsSel.size() / kSelectedChunkSize;
    for (std::size_t i = 0; i < chunks; ++i) {
        if (i) text += ',';
        text += FieldText(symbolsSel.substr(i * kSelectedChunkSize, kSelectedChunkSize),
                          kSelectedNameOffset, kSymbolNameSize);
    }
    return text;
}

}  // namespace halden::symbols
