// Move-only owner of one system resource; Traits gives the invalid value and
// how to free it. Each handle kind has its own alias in its own header.
#pragma once

#include <utility>

namespace shared::win {

template <typename Traits>
class UniqueResource {
  public:
    using Value = typename Traits::Value;

    UniqueResource() = default;
    explicit UniqueResource(Value value) : value_(value) {}
    ~UniqueResource() { reset(); }

    UniqueResource(UniqueResource&& other) noexcept : value_(other.release()) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;

    Value get() const { return value_; }
    bool valid() const { return Traits::IsValid(value_); }
    explicit operator bool() const { return valid(); }

    Value release() { return std::exchange(value_, Traits::Invalid()); }
    void reset(Value value = Traits::Invalid()) {
        Value old = std::exchange(value_, value);
        if (Traits::IsValid(old)) Traits::Free(old);
    }
    // For APIs that fill in a handle through a pointer.
    Value* receive() {
        reset();
        return &value_;
    }

  private:
    Value value_ = Traits::Invalid();
};

}  // namespace shared::win
