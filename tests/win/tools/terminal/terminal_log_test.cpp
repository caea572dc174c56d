// The terminal's log, in memory and in its file, and the drawing area that a
// reader of the chart's pixels finds.
#include "tests/win/tools/terminal/terminal_fixture.h"
#include "shared/win/unique_gdi.h"
#include "tools/terminal/layout.h"

#include <sstream>
#include <vector>

namespace terminal_test {
namespace {

using standin::LogEntry;
using TerminalLog = StandInTest;

TEST_F(TerminalLog, EntriesNameTimeTargetHandleMessageAndParameters) {
    Start();
    auto entry = PostAndWait(windows().main, WM_COMMAND, 1402, 0, TextStartsWith("tester"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->target, "main");
    EXPECT_EQ(entry->window, std::uint32_t(std::uintptr_t(windows().main)));
    EXPECT_EQ(entry->message, "WM_COMMAND");
    EXPECT_EQ(entry->wParam, 1402u);
    EXPECT_EQ(entry->lParam, 0u);
    ASSERT_EQ(entry->time.size(), 12u) << entry->time;  // HH:MM:SS.mmm
    EXPECT_EQ(entry->time[2], ':');
    EXPECT_EQ(entry->time[8], '.');
}

TEST_F(TerminalLog, TheFileHoldsTheSameEntriesLineByLine) {
    auto options = Options();
    options.logPath = shared::win::WideToUtf8(folder_ / L"logs\\messages.log");
    Start(options);
    auto chart = terminal().chart(0);
    ASSERT_TRUE(PostAndWait(windows().main, WM_COMMAND, 1402, 0, TextStartsWith("tester")));
    ASSERT_TRUE(
        PostAndWait(chart.chart, terminal().internalMessage(), 2, 1, TextIs("tick requested")));
    ASSERT_TRUE(PostAndWait(chart.chart, 0x1400, 17, 0, TextIs("tick 1")));
    standin::LogEntry own;
    own.target = "program test";
    own.message = "call";
    own.text = "a\ttab and \\ backslash";
    terminal().AppendLog(own);

    std::vector<LogEntry> fromFile;
    std::istringstream lines(ReadSharedFile(folder_ / L"logs\\messages.log"));
    for (std::string line; std::getline(lines, line);) {
        auto parsed = standin::ParseLogLine(line);
        ASSERT_TRUE(parsed) << line;
        fromFile.push_back(*parsed);
    }
    EXPECT_EQ(fromFile, terminal().Log());
    EXPECT_EQ(fromFile.back().text, own.text);
}

TEST_F(TerminalLog, WaitingForAnEntryThatNeverComesEnds) {
    Start();
    DWORD start = ::GetTickCount();
    EXPECT_FALSE(terminal().WaitForLog(TextIs("never"), 200));
    EXPECT_GE(::GetTickCount() - start, 150u);
}

// The drawing-area reading of a chart, as the library makes it: the column at
// x = 2 of the chart's own pixels; rows 0 and 1 alike, row 2 different, then
// the rows from 3 down that match row 2.
int MeasureDrawingArea(HWND chart) {
    RECT client;
    ::GetClientRect(chart, &client);
    int height = client.bottom;
    HDC dc = ::GetDCEx(chart, nullptr, DCX_CLIPSIBLINGS | DCX_PARENTCLIP);
    if (!dc) return -1;
    int result = -7;
    {
        shared::win::UniqueMemoryDc memory(::CreateCompatibleDC(dc));
        shared::win::UniqueBitmap bitmap(::CreateCompatibleBitmap(dc, 1, height));
        HGDIOBJ old = ::SelectObject(memory.get(), bitmap.get());
        bool copied = ::BitBlt(memory.get(), 0, 0, 1, height, dc, 2, 0, SRCCOPY);
        ::SelectObject(memory.get(), old);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = 1;
        info.bmiHeader.biHeight = -height;  // row 0 at the top
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        std::vector<std::uint32_t> pixels(height);
        if (!copied) {
            result = -4;
        } else if (::GetDIBits(memory.get(), bitmap.get(), 0, height, pixels.data(), &info,
                               DIB_RGB_COLORS) != height) {
            result = -6;
        } else if (height >= 3 && pixels[0] == pixels[1] && pixels[2] != pixels[0]) {
            result = 0;
            for (int row = 3; row < height && pixels[row] == pixels[2]; ++row) ++result;
        }
    }
    ::ReleaseDC(chart, dc);
    return result;
}

using TerminalChart = StandInTest;

TEST_F(TerminalChart, DrawingAreaReadsAsTheClientHeightLessTheGap) {
    Start();
    auto chart = terminal().chart(0);
    RECT client;
    ::GetClientRect(chart.chart, &client);
    ASSERT_EQ(client.bottom, standin::kChartClientHeight);
    struct Case {
        int clientHeight;
        int measured;
    };
    const Case cases[] = {{standin::kChartClientHeight, 400}, {640, 580}, {300, 240}, {50, 47}};
    for (const Case& c : cases) {
        terminal().RunOnUiThread([&] {
            RECT frameRect, frameClient;
            ::GetWindowRect(chart.frame, &frameRect);
            ::GetClientRect(chart.frame, &frameClient);
            int extra = (frameRect.bottom - frameRect.top) - frameClient.bottom;
            ::SetWindowPos(chart.frame, nullptr, 0, 0, frameRect.right - frameRect.left,
                           c.clientHeight + extra, SWP_NOZORDER | SWP_NOACTIVATE);
            ::UpdateWindow(chart.chart);
        });
        ::GetClientRect(chart.chart, &client);
        ASSERT_EQ(client.bottom, c.clientHeight);
        EXPECT_EQ(standin::BandsForChart(c.clientHeight).measuredHeight, c.measured);
        EXPECT_EQ(MeasureDrawingArea(chart.chart), c.measured) << c.clientHeight;
    }
}

TEST_F(TerminalChart, TicksAndProgramsShowWithoutDisturbingTheMeasurement) {
    Start();
    auto chart = terminal().chart(0);
    static const char kExpert[] = "Sample Expert";
    ASSERT_TRUE(PostAndWait(chart.chart, terminal().internalMessage(), 14,
                            reinterpret_cast<LPARAM>(kExpert), TextStartsWith("started")));
    ASSERT_TRUE(PostAndWait(windows().main, WM_COMMAND, 34800, 0, TextStartsWith("template")));
    terminal().RunOnUiThread([&] { ::UpdateWindow(chart.chart); });
    EXPECT_EQ(MeasureDrawingArea(chart.chart), 400);
}

}  // namespace
}  // namespace terminal_test
