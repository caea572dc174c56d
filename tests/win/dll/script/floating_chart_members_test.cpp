// The page's members that float its panel's chart and put it back, called
// from real script on a page object bound to a chart of the stand-in
// terminal, as a panel binds it.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "dll/script/win/wbcustomizer.h"
#include "shared/win/text.h"
#include "tests/win/dll/script/page_object.h"
#include "tests/win/dll/script/script_host.h"
#include "tools/terminal/terminal.h"

namespace {

using halden::script::CWBCustomizer;
using script_tests::ScriptValue;

class FloatingChartMembers : public ::testing::Test {
  protected:
    FloatingChartMembers() {
        page_->SetWindows({chart_.frame, chart_.chart, nullptr});
        host_.emplace(static_cast<IWBCustomizer*>(page_.get()));
    }
    ~FloatingChartMembers() override {
        host_.reset();
        page_.reset();
    }
    static standin::TerminalOptions Options() {
        standin::TerminalOptions options;
        options.writeFolderFiles = false;
        return options;
    }

    long Integer(const std::wstring& expression) {
        ScriptValue value;
        HRESULT hr = host_->Evaluate(expression, value);
        EXPECT_EQ(hr, S_OK) << shared::win::WideToUtf8(host_->LastError());
        return SUCCEEDED(hr) ? value.Integer() : -999;
    }
    void Run(const std::wstring& statements) {
        EXPECT_EQ(host_->Run(statements), S_OK) << shared::win::WideToUtf8(host_->LastError());
    }

    script_tests::Apartment apartment_;
    standin::Terminal terminal_{Options()};
    standin::ChartWindows chart_ = terminal_.chart(0);
    shared::win::ComPtr<CWBCustomizer> page_ = CWBCustomizer::Create();
    std::optional<script_tests::ScriptHost> host_;
};

TEST_F(FloatingChartMembers, PageFloatsItsChartAndDocksItAgain) {
    const LONG docked = ::GetWindowLongW(chart_.chart, GWL_STYLE);
    EXPECT_EQ(Integer(L"external.IsMT4WindowDetached"), 0);

    Run(L"external.DetachMT4Window(1)");
    EXPECT_EQ(Integer(L"external.IsMT4WindowDetached"), 1);
    EXPECT_EQ(::GetAncestor(chart_.chart, GA_PARENT), ::GetDesktopWindow());
    EXPECT_FALSE(::IsWindowVisible(chart_.frame));  // flags reach the export as given

    Run(L"external.DetachMT4Window(0)");  // floats already: nothing changes
    EXPECT_FALSE(::IsWindowVisible(chart_.frame));

    Run(L"external.AttachMT4Window()");
    EXPECT_EQ(Integer(L"external.IsMT4WindowDetached"), 0);
    EXPECT_EQ(::GetAncestor(chart_.chart, GA_PARENT), chart_.frame);
    EXPECT_EQ(::GetWindowLongW(chart_.chart, GWL_STYLE), docked);
    EXPECT_TRUE(::IsWindowVisible(chart_.frame));

    Run(L"external.AttachMT4Window()");  // docked already
    EXPECT_EQ(::GetAncestor(chart_.chart, GA_PARENT), chart_.frame);
}

// A page object that no panel bound to a chart floats nothing.
TEST_F(FloatingChartMembers, UnboundPageChangesNothing) {
    page_->SetWindows({});
    Run(L"external.DetachMT4Window(3); external.AttachMT4Window()");
    EXPECT_EQ(Integer(L"external.IsMT4WindowDetached"), 0);
    EXPECT_EQ(::GetAncestor(chart_.chart, GA_PARENT), chart_.frame);
}

}  // namespace
