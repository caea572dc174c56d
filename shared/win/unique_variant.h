// A VARIANT that clears itself, for out-parameters of automation calls.
#pragma once

#include <windows.h>
#include <oleauto.h>

namespace shared::win {

class UniqueVariant {
  public:
    UniqueVariant() { ::VariantInit(&value_); }
    ~UniqueVariant() { ::VariantClear(&value_); }
    UniqueVariant(const UniqueVariant&) = delete;
    UniqueVariant& operator=(const UniqueVariant&) = delete;

    VARIANT* get() { return &value_; }
    const VARIANT& operator*() const { return value_; }

  private:
    VARIANT value_;
};

// The value automation takes for an optional argument left out.
inline VARIANT LeftOutArgument() {
    VARIANT value;
    ::VariantInit(&value);
    value.vt = VT_ERROR;
    value.scode = DISP_E_PARAMNOTFOUND;
    return value;
}

}  // namespace shared::win
