// The chart symbol fixup on a copy laid out as the terminal leaves it: saved
// symbol lists of several servers, the last-used profile and its charts.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "shared/win/unique_handle.h"
#include "tests/win/installer/engine/copy_fixture.h"

namespace {

using engine_test::CopyCase;

struct SymbolList {
    const wchar_t* server;
    const char* firstSymbol;
    int minutesOld;
    std::size_t size = 128;
};

struct Chart {
    const wchar_t* path;  // below "profiles\"
    const char* before;
    const char* after;  // null: unchanged
};

std::string SymbolListBytes(const SymbolList& list) {
    std::string bytes(list.size, '\x33');
    std::string name(list.firstSymbol);
    name.resize(12, '\0');
    bytes.replace(0, 4, "\x01\x02\x00\x00", 4);
    if (bytes.size() >= 16) bytes.replace(4, 12, name);
    return bytes.substr(0, list.size);
}

void Age(const std::wstring& path, int minutesOld) {
    shared::win::UniqueHandle file(::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                 OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(file.valid());
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER time{{now.dwLowDateTime, now.dwHighDateTime}};
    time.QuadPart -= ULONGLONG(minutesOld) * 60 * 10'000'000;
    FILETIME written{time.LowPart, time.HighPart};
    ASSERT_TRUE(::SetFileTime(file.get(), nullptr, nullptr, &written));
}

const char* const kPlainChart = "<chart>\r\nsymbol=EURUSD\r\nperiod=60\r\n</chart>\r\n";

TEST(ChartFixup, ChartsOfTheLastProfileGetTheNewestSuffix) {
    const struct {
        const char* name;
        bool switchOn;
        std::vector<SymbolList> lists;
        const char* lastProfile;  // null: no lastprofile.ini
        std::vector<Chart> charts;
    } cases[] = {
        {"the list written last decides",
         true,
         {{L"Alpha-Live", "EURUSDa", 60}, {L"Beta-Demo", "EURUSDb", 1}},
         nullptr,
         {{L"default\\1.chr", kPlainChart,
           "<chart>\r\nsymbol=EURUSDb\r\nperiod=60\r\n</chart>\r\n"}}},
        {"the list written last decides in either folder order",
         true,
         {{L"Alpha-Live", "EURUSDa", 1}, {L"Beta-Demo", "EURUSDb", 60}},
         nullptr,
         {{L"default\\1.chr", kPlainChart,
           "<chart>\r\nsymbol=EURUSDa\r\nperiod=60\r\n</chart>\r\n"}}},
        {"downloads holds no server",
         true,
         {{L"Broker", "EURUSDm", 60}, {L"downloads", "EURUSDx", 1}},
         nullptr,
         {{L"default\\1.chr", "symbol=GBPUSD\r\n", "symbol=GBPUSDm\r\n"}}},
        {"six characters give no suffix",
         true,
         {{L"Broker", "EURUSD", 1}},
         nullptr,
         {{L"default\\1.chr", "symbol=GBPUSD.old\r\n", nullptr}}},
        {"a short list gives no suffix",
         true,
         {{L"Broker", "EURUSDm", 1, 127}},
         nullptr,
         {{L"default\\1.chr", kPlainChart, nullptr}}},
        {"no switch, no fixup",
         false,
         {{L"Broker", "EURUSDm", 1}},
         nullptr,
         {{L"default\\1.chr", kPlainChart, nullptr}}},
        {"the profile named last",
         true,
         {{L"Broker", "EURUSD.ecn", 1}},
         "Trading\r\nrest",
         {{L"Trading\\a.chr", "Symbol=EURUSD.old\r\nsymbol=GBPUSD\r\n",
           "Symbol=EURUSD.ecn\r\nsymbol=GBPUSD\r\n"},
          {L"default\\a.chr", kPlainChart, nullptr}}},
        {"lines the fixup leaves alone",
         true,
         {{L"Broker", "EURUSDm", 1}},
         "",
         {{L"default\\short.chr", "symbol=EURUS\r\n", nullptr},
          {L"default\\unix.chr", "symbol=EURUSD\nperiod=60\n", nullptr},
          {L"default\\none.chr", "period=60\r\n", nullptr},
          {L"default\\other.txt", "symbol=EURUSD\r\n", nullptr}}},
        // The terminal's files cannot steer the elevated installer out of
        // "profiles\" or put broken text into a chart.
        {"a profile name leading out of profiles",
         true,
         {{L"Broker", "EURUSDm", 1}},
         "..\\outside",
         {{L"..\\outside\\a.chr", kPlainChart, nullptr},
          {L"default\\a.chr", kPlainChart, nullptr}}},
        {"the parent folder as profile name",
         true,
         {{L"Broker", "EURUSDm", 1}},
         "..",
         {{L"..\\a.chr", kPlainChart, nullptr}}},
        {"a control character in the symbol name",
         true,
         {{L"Broker", "EURUSD\x1b[m", 1}},
         nullptr,
         {{L"default\\1.chr", kPlainChart, nullptr}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CopyCase copy;
        copy.WriteScript(c.switchOn ? "[Info]\nDoChartSymbolFixup=1\n" : "[Info]\n");
        for (const auto& list : c.lists) {
            std::wstring file = std::wstring(L"history\\") + list.server + L"\\symbols.sel";
            copy.AddCopyFile(file, SymbolListBytes(list));
            Age(copy.CopyPrefix() + file, list.minutesOld);
        }
        if (c.lastProfile) copy.AddCopyFile(L"profiles\\lastprofile.ini", c.lastProfile);
        for (const auto& chart : c.charts) {
            copy.AddCopyFile(std::wstring(L"profiles\\") + chart.path, chart.before);
        }
        EXPECT_TRUE(copy.Install());
        for (const auto& chart : c.charts) {
            std::wstring path = std::wstring(L"profiles\\") + chart.path;
            EXPECT_EQ(copy.InCopy(path), chart.after ? chart.after : chart.before) << chart.path;
            EXPECT_FALSE(copy.InCopy(path + L".new").has_value());
        }
    }
}

TEST(ChartFixup, AChartHeldOpenIsPassedOver) {
    CopyCase copy;
    copy.WriteScript("[Info]\nDoChartSymbolFixup=1\n");
    copy.AddCopyFile(L"history\\Broker\\symbols.sel", SymbolListBytes({L"Broker", "EURUSDm", 1}));
    copy.AddCopyFile(L"profiles\\default\\held.chr", kPlainChart);
    copy.AddCopyFile(L"profiles\\default\\free.chr", kPlainChart);
    // The terminal reads its charts with sharing, so the fixup's unshared
    // open fails while it holds them.
    shared::win::UniqueHandle held(
        ::CreateFileW((copy.CopyPrefix() + L"profiles\\default\\held.chr").c_str(), GENERIC_READ,
                      FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held.valid());
    EXPECT_TRUE(copy.Install());
    held.reset();
    EXPECT_EQ(copy.InCopy(L"profiles\\default\\held.chr"), kPlainChart);
    EXPECT_EQ(copy.InCopy(L"profiles\\default\\free.chr"),
              "<chart>\r\nsymbol=EURUSDm\r\nperiod=60\r\n</chart>\r\n");
}

}  // namespace
