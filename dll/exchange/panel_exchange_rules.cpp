#include "dll/exchange/panel_exchange_rules.h"

#include "dll/exchange/reserved_property_names.h"

namespace halden::exchange {

int NarrowPropertyFileCode(PropertyFileOutcome outcome) {
    switch (outcome) {
        case PropertyFileOutcome::kWritten:
            return 1;
        case PropertyFileOutcome::kEntryEmpty:
            return 0;
        case PropertyFileOutcome::kCannotCreate:
            return -1;
    }
    return -1;
}

int WidePropertyFileCode(PropertyFileOutcome outcome) {
    switch (outcome) {
        case PropertyFileOutcome::kWritten:
            return 1;
        case PropertyFileOutcome::kEntryEmpty:
            return 2;
        case PropertyFileOutcome::kCannotCreate:
            return 0;
    }
    return 0;
}

bool IsPanelEntryName(std::wstring_view name) {
    if (name.empty() || name.size() > kMaxPropertyNameLength) return false;
    if (name.find(L'\0') != std::wstring_view::npos) return false;
    if (name[0] == L'#') {
        bool digitsOnly = name.size() > 1;
        for (wchar_t c : name.substr(1)) digitsOnly = digitsOnly && c >= L'0' && c <= L'9';
        if (digitsOnly) return false;
    }
    return !IsReservedPropertyName(name);
}

std::optional<std::string_view> HandOverFileName(std::string_view value) {
    if (value.substr(0, kFileValuePrefix.size()) != kFileValuePrefix) return std::nullopt;
    return value.substr(kFileValuePrefix.size());
}

std::string_view HandOverValue(std::string_view fileBytes) {
    return fileBytes.substr(0, fileBytes.find('\0'));
}

}  // namespace halden::exchange
