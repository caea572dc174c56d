// Exports of the panel queues for MQL4 programs. They run on the program's
// own thread and reach the page object through the chart frame window's
// hDocHandler property, holding a reference of their own for the length of
// the call: the panel may close on its thread meanwhile.
//
// Narrow text goes in as the thread's ANSI code page and comes out as UTF-8;
// MQL4 programs and pages rely on that difference. The wide exports are the
// narrow ones behind a conversion and keep their rules: SetQueueNW hands its
// text on as UTF-8 bytes that are then read as ANSI, GetQueueNW reads the
// UTF-8 result as ANSI. Pages written for these exports undo that with the
// matching conversion, so the wide text is not passed through unchanged.
#include <windows.h>
#include <oleauto.h>

#include <string>

#include "dll/core/export_results.h"
#include "dll/core/win/terminal_windows.h"
#include "dll/core/win/window_properties.h"
#include "dll/exchange/panel_exchange_rules.h"
#include "dll/panels/property_names.h"
#include "dll/script/win/page_object_property.h"
#include "shared/export_guard.h"
#include "shared/win/text.h"
#include "shared/win/unique_bstr.h"
#include "shared/win/unique_handle.h"

namespace {

using halden::exchange::QueueFileResult;
using halden::exchange::QueueStoreResult;
using halden::script::CWBCustomizer;
using halden::script::PageQueue;
using shared::win::ComPtr;

// The page object of the chart's panel, or why there is none.
struct PageLookup {
    ComPtr<CWBCustomizer> page;
    QueueStoreResult missing = QueueStoreResult::kNoPanel;
};

PageLookup PageOfChart(HWND chart) {
    PageLookup found;
    if (!halden::HasWindowProperty(chart, halden::property::kNewsWindowProcessed)) return found;
    found.missing = QueueStoreResult::kNoPageObject;
    found.page = halden::script::AcquirePageObject(halden::ChartFrameWindow(chart));
    return found;
}

int StoreInQueue(HWND chart, PageQueue queue, std::wstring_view text) {
    PageLookup found = PageOfChart(chart);
    if (!found.page) return static_cast<int>(found.missing);
    found.page->Queues().Replace(queue, text);
    return static_cast<int>(QueueStoreResult::kStored);
}

std::wstring TakeQueue(HWND chart, PageQueue queue) {
    PageLookup found = PageOfChart(chart);
    return found.page ? found.page->Queues().Take(queue) : std::wstring();
}

std::wstring_view TextOf(const wchar_t* text) {
    return text ? text : L"";
}
std::string_view TextOf(const char* text) {
    return text ? text : "";
}

// Results are never null; when even the kept copy cannot be made, a shared
// empty text (never written) stands in.
const char* NarrowResult(std::string_view text) {
    return halden::KeptNarrowText(text);
}

const wchar_t* WideResult(std::wstring_view text) {
    return reinterpret_cast<const wchar_t*>(halden::KeptWideText(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size())));
}

const char* GetQueueUtf8(HWND chart, PageQueue queue) {
    std::string text = shared::GuardExport<std::string>(
        {}, [&] { return shared::win::WideToUtf8(TakeQueue(chart, queue)); });
    return NarrowResult(text);
}

// GetQueueN's UTF-8 bytes read in the thread's ANSI code page.
std::wstring Utf8ReadAsAnsi(std::wstring_view text) {
    return shared::win::AnsiToWide(shared::win::WideToUtf8(text));
}

const wchar_t* GetQueueWide(HWND chart, PageQueue queue) {
    std::wstring text = shared::GuardExport<std::wstring>(
        {}, [&] { return Utf8ReadAsAnsi(TakeQueue(chart, queue)); });
    return WideResult(text);
}

// The file gets the text's UTF-8 bytes and nothing else. Text that could not
// be delivered goes back to the front of the queue.
int TakeQueueToFile(HWND chart, PageQueue queue, const wchar_t* path) {
    PageLookup found = PageOfChart(chart);
    if (!found.page) return static_cast<int>(QueueFileResult::kQueueEmpty);
    std::wstring text = found.page->Queues().Take(queue);
    if (text.empty()) return static_cast<int>(QueueFileResult::kQueueEmpty);
    try {
        std::string bytes = shared::win::WideToUtf8(text);
        shared::win::UniqueHandle file(::CreateFileW(path ? path : L"", GENERIC_WRITE, 0, nullptr,
                                                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                                     nullptr));
        DWORD written = 0;
        if (file && ::WriteFile(file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
            written == bytes.size()) {
            return static_cast<int>(QueueFileResult::kWritten);
        }
    } catch (...) {
    }
    found.page->Queues().Restore(queue, text);
    return static_cast<int>(QueueFileResult::kCannotCreate);
}

int SetQueueAnsi(HWND chart, PageQueue queue, const char* text) {
    return shared::GuardExport(
        0, [&] { return StoreInQueue(chart, queue, shared::win::AnsiToWide(TextOf(text))); });
}

int SetQueueWide(HWND chart, PageQueue queue, const wchar_t* text) {
    return shared::GuardExport(
        0, [&] { return StoreInQueue(chart, queue, Utf8ReadAsAnsi(TextOf(text))); });
}

int GetQueueToFile(HWND chart, PageQueue queue, const wchar_t* path) {
    return shared::GuardExport(static_cast<int>(QueueFileResult::kCannotCreate),
                               [&] { return TakeQueueToFile(chart, queue, path); });
}

}  // namespace

extern "C" {

int __stdcall SetQueue1(HWND chart, const char* text) {
    return SetQueueAnsi(chart, PageQueue::kFirst, text);
}
int __stdcall SetQueue2(HWND chart, const char* text) {
    return SetQueueAnsi(chart, PageQueue::kSecond, text);
}
int __stdcall SetQueue1W(HWND chart, const wchar_t* text) {
    return SetQueueWide(chart, PageQueue::kFirst, text);
}
int __stdcall SetQueue2W(HWND chart, const wchar_t* text) {
    return SetQueueWide(chart, PageQueue::kSecond, text);
}

const char* __stdcall GetQueue1(HWND chart) {
    return GetQueueUtf8(chart, PageQueue::kFirst);
}
const char* __stdcall GetQueue2(HWND chart) {
    return GetQueueUtf8(chart, PageQueue::kSecond);
}
const wchar_t* __stdcall GetQueue1W(HWND chart) {
    return GetQueueWide(chart, PageQueue::kFirst);
}
const wchar_t* __stdcall GetQueue2W(HWND chart) {
    return GetQueueWide(chart, PageQueue::kSecond);
}

// Handed over to the caller; an empty BSTR rather than null.
BSTR __stdcall GetQueue2BSTR(HWND chart) {
    BSTR text = shared::GuardExport<BSTR>(nullptr, [&] {
        return shared::win::MakeBstr(TakeQueue(chart, PageQueue::kSecond)).release();
    });
    return text ? text : ::SysAllocStringLen(nullptr, 0);
}

int __stdcall GetQueue1W_File(HWND chart, const wchar_t* path) {
    return GetQueueToFile(chart, PageQueue::kFirst, path);
}
int __stdcall GetQueue2W_File(HWND chart, const wchar_t* path) {
    return GetQueueToFile(chart, PageQueue::kSecond, path);
}

}  // extern "C"
