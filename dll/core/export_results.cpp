#include "dll/core/export_results.h"

#include <array>
#include <cstring>
#include <memory>

namespace halden {
namespace {

template <typename Char>
class ResultRing {
  public:
    Char* Keep(std::basic_string_view<Char> text, std::size_t minimumSize) {
        std::size_t size = text.size() + 1 > minimumSize ? text.size() + 1 : minimumSize;
        auto buffer = std::make_unique<Char[]>(size);  // zero-filled
        std::memcpy(buffer.get(), text.data(), text.size() * sizeof(Char));
        std::unique_ptr<Char[]>& slot = slots_[next_];
        next_ = (next_ + 1) % slots_.size();
        slot = std::move(buffer);
        return slot.get();
    }

  private:
    std::array<std::unique_ptr<Char[]>, kKeptResultsPerThread> slots_;
    std::size_t next_ = 0;
};

}  // namespace

char* KeepNarrowResult(std::string_view text, std::size_t minimumSize) {
    thread_local ResultRing<char> ring;
    return ring.Keep(text, minimumSize);
}

char16_t* KeepWideResult(std::u16string_view text) {
    thread_local ResultRing<char16_t> ring;
    return ring.Keep(text, 0);
}

const char* EmptyNarrowResult() {
    static const char kZeros[kEmptyResultSize] = {};
    return kZeros;
}

const char16_t* EmptyWideResult() {
    static const char16_t kZero[1] = {};
    return kZero;
}

}  // namespace halden
