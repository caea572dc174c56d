// The object-safety answers both page objects give: each offers only "safe
// for untrusted callers" on the interfaces it implements and keeps what its
// host turned on. The object says whether it implements the interface asked
// about; this holds the options and answers.
#pragma once

#include <windows.h>

#include "shared/doc_host_rules.h"

namespace shared::win {

class ObjectSafetyOptions {
  public:
    HRESULT Get(bool implemented, DWORD* supported, DWORD* enabled) const {
        if (!supported || !enabled) return E_POINTER;
        if (!implemented) {
            *supported = 0;
            *enabled = 0;
            return E_NOINTERFACE;
        }
        *supported = kSafeForUntrustedCaller;
        *enabled = enabled_;
        return S_OK;
    }

    HRESULT Set(bool implemented, DWORD mask, DWORD enabled) {
        if (!implemented) return E_NOINTERFACE;
        auto next = ApplySafetyOptions(enabled_, mask, enabled, kSafeForUntrustedCaller);
        if (!next) return E_FAIL;
        enabled_ = *next;
        return S_OK;
    }

  private:
    DWORD enabled_ = 0;
};

}  // namespace shared::win
