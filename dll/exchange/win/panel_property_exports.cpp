// Exports of the per-panel property store for MQL4 programs. The chart
// window names the store: its frame window carries the entries.
//
// SetProperty takes UTF-8 and GetProperty gives the thread's ANSI code page
// (its narrow name is the system's narrow form of the name); MQL4 programs
// rely on both. The wide forms take and give wide text as it is.
#include <windows.h>
#include <oleauto.h>

#include <memory>
#include <new>
#include <optional>
#include <string>

#include "dll/core/export_results.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/exchange/panel_exchange_rules.h"
#include "dll/exchange/win/panel_properties.h"
#include "shared/export_guard.h"
#include "shared/win/text.h"
#include "shared/win/unique_bstr.h"
#include "shared/win/unique_handle.h"

namespace {

using halden::exchange::PropertyFileOutcome;
using shared::win::CodePage;

std::wstring_view TextOf(const wchar_t* text) {
    return text ? text : L"";
}
std::string_view TextOf(const char* text) {
    return text ? text : "";
}

// The hand-over file's contents: nothing when the file could not be opened
// or read (the value is then empty), an error when no memory could be had
// for them (nothing is stored and the file stays).
struct HandOver {
    bool outOfMemory = false;
    std::string bytes;
};

template <typename Char>
HANDLE OpenForHandOver(const Char* name) {
    if constexpr (sizeof(Char) == 1) {
        return ::CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    } else {
        return ::CreateFileW(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    }
}

template <typename Char>
HandOver ReadHandOver(const std::basic_string<Char>& name) {
    HandOver result;
    {
        shared::win::UniqueHandle file(OpenForHandOver(name.c_str()));
        LARGE_INTEGER size{};
        if (file && ::GetFileSizeEx(file.get(), &size)) {
            // Size and two zero bytes, as one buffer the process can hold.
            if (size.QuadPart > LONGLONG(0x7FFFFFFF) - 2) return {true, {}};
            const DWORD length = DWORD(size.QuadPart);
            std::unique_ptr<char[]> buffer(new (std::nothrow) char[length + 2]());
            if (!buffer) return {true, {}};
            DWORD read = 0;
            if (::ReadFile(file.get(), buffer.get(), length, &read, nullptr)) {
                result.bytes.assign(
                    halden::exchange::HandOverValue(std::string_view(buffer.get(), read)));
            }
        }
    }
    if constexpr (sizeof(Char) == 1) {
        ::DeleteFileA(name.c_str());
    } else {
        ::DeleteFileW(name.c_str());
    }
    return result;
}

int StoreEntry(HWND chart, std::wstring_view name, std::wstring_view value) {
    return halden::exchange::SetPanelProperty(halden::ChartFrameWindow(chart), name, value);
}

int SetFromUtf8(HWND chart, std::string_view name, std::string_view value) {
    if (auto file = halden::exchange::HandOverFileName(value)) {
        HandOver handOver = ReadHandOver(std::string(*file));
        if (handOver.outOfMemory) return 0;
        return StoreEntry(chart, shared::win::Utf8ToWide(name),
                          shared::win::Utf8ToWide(handOver.bytes));
    }
    return StoreEntry(chart, shared::win::Utf8ToWide(name), shared::win::Utf8ToWide(value));
}

// The wide form names its hand-over file in wide text, so a file name
// outside the code page still opens.
int SetFromWide(HWND chart, std::wstring_view name, std::wstring_view value) {
    constexpr std::wstring_view kPrefix = L"!file:";
    if (value.substr(0, kPrefix.size()) == kPrefix) {
        HandOver handOver = ReadHandOver(std::wstring(value.substr(kPrefix.size())));
        if (handOver.outOfMemory) return 0;
        return StoreEntry(chart, name, shared::win::Utf8ToWide(handOver.bytes));
    }
    return StoreEntry(chart, name, value);
}

std::wstring EntryText(HWND chart, std::wstring_view name) {
    return halden::exchange::PanelPropertyText(halden::ChartFrameWindow(chart), name);
}

// The system's narrow form of a property name.
std::wstring NarrowName(std::string_view name) {
    return shared::win::NarrowToWide(name, CodePage::kSystem);
}

const char* NarrowResult(std::string_view text) {
    return halden::KeptNarrowText(text);
}

const wchar_t* WideResult(std::wstring_view text) {
    return reinterpret_cast<const wchar_t*>(halden::KeptWideText(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size())));
}

// The entry's ANSI bytes into a new file of its own, nothing else.
template <typename Char>
PropertyFileOutcome WriteEntryFile(const std::string& ansi, const Char* path) {
    if (ansi.empty()) return PropertyFileOutcome::kEntryEmpty;
    HANDLE created;
    if constexpr (sizeof(Char) == 1) {
        created = ::CreateFileA(path ? path : "", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    } else {
        created = ::CreateFileW(path ? path : L"", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    shared::win::UniqueHandle file(created);
    DWORD written = 0;
    if (!file || !::WriteFile(file.get(), ansi.data(), DWORD(ansi.size()), &written, nullptr) ||
        written != ansi.size()) {
        return PropertyFileOutcome::kCannotCreate;
    }
    return PropertyFileOutcome::kWritten;
}

}  // namespace

extern "C" {

int __stdcall SetProperty(HWND chart, const char* name, const char* value) {
    return shared::GuardExport(0, [&] { return SetFromUtf8(chart, TextOf(name), TextOf(value)); });
}

int __stdcall SetPropertyW(HWND chart, const wchar_t* name, const wchar_t* value) {
    return shared::GuardExport(0, [&] { return SetFromWide(chart, TextOf(name), TextOf(value)); });
}

const char* __stdcall GetProperty(HWND chart, const char* name) {
    std::string text = shared::GuardExport<std::string>(
        {}, [&] { return shared::win::WideToAnsi(EntryText(chart, NarrowName(TextOf(name)))); });
    return NarrowResult(text);
}

const wchar_t* __stdcall GetPropertyW(HWND chart, const wchar_t* name) {
    std::wstring text =
        shared::GuardExport<std::wstring>({}, [&] { return EntryText(chart, TextOf(name)); });
    return WideResult(text);
}

// Handed over to the caller; an empty BSTR rather than null.
BSTR __stdcall GetPropertyBSTR(HWND chart, const wchar_t* name) {
    BSTR text = shared::GuardExport<BSTR>(
        nullptr, [&] { return shared::win::MakeBstr(EntryText(chart, TextOf(name))).release(); });
    return text ? text : ::SysAllocStringLen(nullptr, 0);
}

int __stdcall GetProperty_File(HWND chart, const char* name, const char* path) {
    return shared::GuardExport(
        halden::exchange::NarrowPropertyFileCode(PropertyFileOutcome::kCannotCreate), [&] {
            std::string text = shared::win::WideToAnsi(EntryText(chart, NarrowName(TextOf(name))));
            return halden::exchange::NarrowPropertyFileCode(WriteEntryFile(text, path));
        });
}

// The wide name addresses the entry as it is, so a name outside the code
// page still finds it; the file holds ANSI bytes like GetProperty_File's.
int __stdcall GetPropertyW_File(HWND chart, const wchar_t* name, const wchar_t* path) {
    return shared::GuardExport(
        halden::exchange::WidePropertyFileCode(PropertyFileOutcome::kCannotCreate), [&] {
            std::string text = shared::win::WideToAnsi(EntryText(chart, TextOf(name)));
            return halden::exchange::WidePropertyFileCode(WriteEntryFile(text, path));
        });
}

}  // extern "C"
