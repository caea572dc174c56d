#include "tests/support/registry_override.h"

#include <stdexcept>

#include "shared/win/unique_hkey.h"

namespace test_support {
namespace {

shared::win::UniqueHkey OpenOrCreate(HKEY root, const std::wstring& subKey, REGSAM view) {
    shared::win::UniqueHkey key;
    if (::RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr,
                          key.receive(), nullptr) != ERROR_SUCCESS) {
        throw std::runtime_error("cannot open registry key");
    }
    return key;
}

}  // namespace

RegistryValueOverride::RegistryValueOverride(HKEY root, std::wstring subKey, std::wstring name,
                                             REGSAM view)
    : root_(root), subKey_(std::move(subKey)), name_(std::move(name)), view_(view) {
    shared::win::UniqueHkey key;
    keyExisted_ = ::RegOpenKeyExW(root_, subKey_.c_str(), 0, KEY_READ | view_, key.receive()) ==
                  ERROR_SUCCESS;
    if (!keyExisted_) return;
    DWORD type = 0, size = 0;
    if (::RegQueryValueExW(key.get(), name_.c_str(), nullptr, &type, nullptr, &size) !=
        ERROR_SUCCESS) {
        return;
    }
    Saved saved{type, std::vector<BYTE>(size)};
    if (::RegQueryValueExW(key.get(), name_.c_str(), nullptr, &type, saved.data.data(), &size) ==
        ERROR_SUCCESS) {
        saved.data.resize(size);
        original_ = std::move(saved);
    }
}

RegistryValueOverride::~RegistryValueOverride() {
    shared::win::UniqueHkey key;
    if (::RegOpenKeyExW(root_, subKey_.c_str(), 0, KEY_ALL_ACCESS | view_, key.receive()) !=
        ERROR_SUCCESS) {
        return;
    }
    if (original_) {
        ::RegSetValueExW(key.get(), name_.c_str(), 0, original_->type, original_->data.data(),
                         DWORD(original_->data.size()));
    } else {
        ::RegDeleteValueW(key.get(), name_.c_str());
    }
    key.reset();
    if (!keyExisted_) ::RegDeleteKeyExW(root_, subKey_.c_str(), view_, 0);
}

void RegistryValueOverride::SetString(const std::wstring& value) {
    auto key = OpenOrCreate(root_, subKey_, view_);
    ::RegSetValueExW(key.get(), name_.c_str(), 0, REG_SZ,
                     reinterpret_cast<const BYTE*>(value.c_str()),
                     DWORD((value.size() + 1) * sizeof(wchar_t)));
}

void RegistryValueOverride::SetBytes(DWORD type, const std::string& bytes) {
    auto key = OpenOrCreate(root_, subKey_, view_);
    ::RegSetValueExW(key.get(), name_.c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                     DWORD(bytes.size()));
}

void RegistryValueOverride::Delete() {
    shared::win::UniqueHkey key;
    if (::RegOpenKeyExW(root_, subKey_.c_str(), 0, KEY_ALL_ACCESS | view_, key.receive()) ==
        ERROR_SUCCESS) {
        ::RegDeleteValueW(key.get(), name_.c_str());
    }
}

}  // namespace test_support
