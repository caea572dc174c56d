#include "tools/terminal/folder_files.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "tools/terminal/titles.h"

namespace standin {
namespace {

constexpr const char* kGroupNames[] = {"Forex", "CFD"};

void PutText(std::string& record, std::size_t offset, std::size_t size, const std::string& text) {
    std::size_t length = std::min(text.size(), size - 1);  // keep a terminating zero
    std::memcpy(record.data() + offset, text.data(), length);
}

void PutInt32(std::string& record, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string Description(const std::string& symbol) {
    if (GroupOfSymbol(symbol) == 0) {
        return symbol.substr(0, 3) + " against " + symbol.substr(3, 3);
    }
    return symbol + " contract";
}

std::string ChartFile(const std::string& title) {
    auto chart = ParseChartTitle(title);
    std::string symbol = chart ? chart->symbol : title;
    int minutes = 60;
    if (chart) minutes = PeriodByName(chart->period)->minutes;
    return "<chart>\r\nsymbol=" + symbol + "\r\nperiod=" + std::to_string(minutes) +
           "\r\nleftpos=0\r\n</chart>\r\n";
}

std::string TwoDigits(std::size_t n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

int GroupOfSymbol(const std::string& symbol) {
    bool letters = symbol.size() == 6 && std::all_of(symbol.begin(), symbol.end(), [](char c) {
                       return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                   });
    return letters ? 0 : 1;
}

std::string SymbolsRaw(const std::vector<std::string>& symbols) {
    std::string bytes;
    for (const std::string& symbol : symbols) {
        std::string record(kSymbolRecordSize, '\0');
        PutText(record, 0, kSymbolNameSize, symbol);
        PutText(record, kSymbolDescriptionOffset, kSymbolDescriptionSize, Description(symbol));
        PutInt32(record, kSymbolGroupOffset, static_cast<std::uint32_t>(GroupOfSymbol(symbol)));
        bytes += record;
    }
    return bytes;
}

std::string SymbolGroupsRaw() {
    std::string bytes;
    for (const char* name : kGroupNames) {
        std::string record(kGroupRecordSize, '\0');
        PutText(record, 0, kGroupNameSize, name);
        bytes += record;
    }
    return bytes;
}

std::string SymbolsSel(const std::vector<std::string>& symbols) {
    std::string bytes;
    for (const std::string& symbol : symbols) {
        std::string record(kSelectedRecordSize, '\0');
        PutText(record, kSelectedNameOffset, kSymbolNameSize, symbol);
        bytes += record;
    }
    return bytes;
}

std::vector<std::string> SymbolSetLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::string_view text(bytes);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        if (!line.empty()) lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> FolderSkeleton(const FolderFacts& facts) {
    return {"config",   "history",           "history\\" + facts.server,
            "profiles", "profiles\\default", "templates",
            "logs",     "experts",           "experts\\libraries"};
}

std::vector<FolderFile> FolderFiles(const FolderFacts& facts) {
    std::vector<FolderFile> files;
    // Only the name counts for the help file: copies are recognised by it.
    files.push_back({"terminal.chm", "", false});
    files.push_back({"config\\common.ini",
                     "[Common]\r\nLogin=" + std::to_string(facts.account) +
                         "\r\n[Experts]\r\nAllowDLLImport=0\r\nEnabled=1\r\n"
                         "[Charts]\r\nProfileLast=default\r\n",
                     false});
    files.push_back({"config\\" + facts.server + ".srv", facts.server + "\r\n", false});
    std::string history = "history\\" + facts.server + "\\";
    files.push_back({history + "symbols.raw", SymbolsRaw(facts.symbols), true});
    files.push_back({history + "symgroups.raw", SymbolGroupsRaw(), true});
    files.push_back({history + "symbols.sel", SymbolsSel(facts.symbols), true});
    files.push_back({"profiles\\lastprofile.ini", "default\r\n", false});
    for (std::size_t i = 0; i < facts.charts.size(); ++i) {
        files.push_back({"profiles\\default\\chart" + TwoDigits(i + 1) + ".chr",
                         ChartFile(facts.charts[i]), false});
    }
    for (const std::string& name : facts.templates) {
        files.push_back({"templates\\" + name + ".tpl", "<chart>\r\n</chart>\r\n", false});
    }
    return files;
}

}  // namespace standin
