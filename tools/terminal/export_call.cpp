#include "tools/terminal/export_call.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace standin {
namespace {

using Word = std::uint32_t;

template <std::size_t>
using WordOf = Word;

template <std::size_t... Index>
std::uint64_t CallWith(FARPROC proc, const Word* words, std::index_sequence<Index...>) {
    using Function = std::uint64_t(__stdcall*)(WordOf<Index>...);
    auto function = reinterpret_cast<Function>(reinterpret_cast<void*>(proc));
    return function(words[Index]...);
}

using Caller = std::uint64_t (*)(FARPROC, const Word*);

template <std::size_t Count>
std::uint64_t CallCount(FARPROC proc, const Word* words) {
    return CallWith(proc, words, std::make_index_sequence<Count>());
}

template <std::size_t... Count>
constexpr std::array<Caller, sizeof...(Count)> MakeCallers(std::index_sequence<Count...>) {
    return {&CallCount<Count>...};
}

constexpr auto kCallers = MakeCallers(std::make_index_sequence<kMaxExportArguments + 1>());

}  // namespace

std::uint64_t CallStdcallExport(FARPROC proc, const std::vector<std::uint32_t>& arguments) {
    if (arguments.size() > kMaxExportArguments) {
        throw std::invalid_argument("too many arguments for an export");
    }
    Word words[kMaxExportArguments] = {};
    for (std::size_t i = 0; i < arguments.size(); ++i) words[i] = arguments[i];
    return kCallers[arguments.size()](proc, words);
}

}  // namespace standin
