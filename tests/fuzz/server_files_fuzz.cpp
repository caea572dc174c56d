// symbols.raw, symgroups.raw and symbols.sel are read while the terminal may
// be writing them: any bytes, any group number, any length must read within
// the files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dll/symbols/server_file_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halden::symbols;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first byte splits the input into the two raw files.
    std::size_t split = size ? std::size_t(data[0]) * size / 256 : 0;
    std::string_view groups = bytes.substr(0, split);
    std::string_view symbols = bytes.substr(split);

    std::string all = AllSymbolsText(symbols, groups);
    std::size_t records = symbols.size() / kSymbolRecordSize;
    if (groups.empty() || records == 0) {
        if (!all.empty()) std::abort();
    } else {
        std::size_t bars = 0;
        for (char c : all) bars += c == '|';
        if (bars < 2 * records) std::abort();
    }
    // Repeated as whole records, so the group numbers come from the input.
    std::string padded(symbols);
    padded.resize((records + 1) * kSymbolRecordSize, '\x7f');
    AllSymbolsText(padded, groups);

    std::string selected = MarketWatchText(bytes);
    if (size < kSelectedChunkSize && !selected.empty()) std::abort();

    std::u16string server(size / 2, u'\0');
    for (std::size_t i = 0; i < server.size(); ++i) {
        server[i] = char16_t(data[2 * i] | (data[2 * i + 1] << 8));
    }
    if (IsPlainServerName(server) && (server.find(u"..") != std::u16string::npos ||
                                      server.find(u'\\') != std::u16string::npos)) {
        std::abort();
    }
    return 0;
}
