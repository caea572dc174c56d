// Sets or deletes one registry value for the length of a test and puts the
// original back afterwards. Tests run in the build's own Wine prefix, so the
// machine keys they touch are that prefix's.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace test_support {

class RegistryValueOverride {
  public:
    RegistryValueOverride(HKEY root, std::wstring subKey, std::wstring name, REGSAM view = 0);
    ~RegistryValueOverride();
    RegistryValueOverride(const RegistryValueOverride&) = delete;
    RegistryValueOverride& operator=(const RegistryValueOverride&) = delete;

    void SetString(const std::wstring& value);
    // A value of any type, stored exactly as given (no terminator added).
    void SetBytes(DWORD type, const std::string& bytes);
    void Delete();

  private:
    struct Saved {
        DWORD type;
        std::vector<BYTE> data;
    };
    HKEY root_;
    std::wstring subKey_;
    std::wstring name_;
    REGSAM view_;
    bool keyExisted_ = false;
    std::optional<Saved> original_;
};

}  // namespace test_support
