// The files a terminal keeps in its folder, as the stand-in writes them: just
// enough for the readers of these files to find what they look for.
#pragma once

#include <string>
#include <vector>

namespace standin {

struct FolderFacts {
    long long account = 0;
    std::string server;                  // also the folder name under history
    std::vector<std::string> symbols;    // the Market Watch list, in order
    std::vector<std::string> charts;     // titles of the open charts, "EURUSD,H1"
    std::vector<std::string> templates;  // template names, without ".tpl"
};

struct FolderFile {
    std::string path;  // relative, backslash-separated
    std::string bytes;
    bool replace;  // rewrite even when present; otherwise only create
};

// Folders to create (relative, parents first) and the files in them.
std::vector<std::string> FolderSkeleton(const FolderFacts& facts);
std::vector<FolderFile> FolderFiles(const FolderFacts& facts);

// Record layouts of the trade server files under history\<server>\.
inline constexpr std::size_t kSymbolRecordSize = 1936;
inline constexpr std::size_t kSymbolNameSize = 12;
inline constexpr std::size_t kSymbolDescriptionOffset = 12;
inline constexpr std::size_t kSymbolDescriptionSize = 44;
inline constexpr std::size_t kSymbolGroupOffset = 100;
inline constexpr std::size_t kGroupRecordSize = 80;
inline constexpr std::size_t kGroupNameSize = 16;
inline constexpr std::size_t kSelectedRecordSize = 128;
inline constexpr std::size_t kSelectedNameOffset = 4;

std::string SymbolsRaw(const std::vector<std::string>& symbols);
std::string SymbolGroupsRaw();
std::string SymbolsSel(const std::vector<std::string>& symbols);
// The group a symbol is filed under: 0 "Forex" for six-letter names, 1 "CFD"
// for anything else.
int GroupOfSymbol(const std::string& symbol);

// Lines of a symbol set file (UTF-8, CR LF after each line), empty lines
// dropped; names are trimmed of spaces.
std::vector<std::string> SymbolSetLines(const std::string& bytes);

}  // namespace standin
