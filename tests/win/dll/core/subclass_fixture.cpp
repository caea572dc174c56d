#include "tests/win/dll/core/subclass_fixture.h"

#include <cstring>

#include "tests/win/dll/core/terminal_window_tree.h"

namespace core_test {
namespace {

struct PropertySearch {
    const char* name;
    bool found;
};

BOOL CALLBACK VisitProperty(HWND, LPSTR listed, HANDLE, ULONG_PTR context) {
    auto* search = reinterpret_cast<PropertySearch*>(context);
    // Integer-atom names come as small numbers, not strings.
    if (reinterpret_cast<ULONG_PTR>(listed) > 0xFFFF && _stricmp(listed, search->name) == 0) {
        search->found = true;
    }
    return TRUE;
}

}  // namespace

void SubclassFixture::SetUp() {
    ClearRecordedMessages();
    window = CreateWideWindow();
    thread_.Run([&] { narrowWindow = CreateNarrowClassWindow("CoreTestNarrowWindow"); });
    created_.push_back(narrowWindow);
}

void SubclassFixture::TearDown() {
    thread_.Run([&] {
        for (HWND created : created_) ::DestroyWindow(created);
    });
}

HWND SubclassFixture::CreateWideWindow() {
    HWND created = nullptr;
    thread_.Run([&] { created = CreateTopLevelWindow(L"CoreTestWideWindow", L""); });
    created_.push_back(created);
    return created;
}

std::wstring SubclassFixture::Title() const {
    wchar_t title[64] = {};
    ::GetWindowTextW(window, title, 64);
    return title;
}

std::size_t SubclassFixture::RecordedCount(UINT message) const {
    std::size_t count = 0;
    for (const RecordedMessage& recorded : RecordedMessages()) {
        if (recorded.window == window && recorded.message == message) ++count;
    }
    return count;
}

bool SubclassFixture::HasPropertyNamed(const char* name) const {
    PropertySearch search{name, false};
    ::EnumPropsExA(window, VisitProperty, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace core_test
