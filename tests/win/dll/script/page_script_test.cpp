// The page object called from real JScript, as a page's window.external.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "tests/support/halden_library.h"
#include "tests/win/dll/script/script_host.h"
#include "tests/win/dll/script/page_object.h"

namespace {

using script_tests::ScriptValue;

class PageScriptTest : public ::testing::Test {
  protected:
    // The expression's value as text; a script error fails the test.
    std::wstring Text(const std::wstring& expression) {
        ScriptValue value;
        HRESULT hr = host_.Evaluate(expression, value);
        EXPECT_EQ(hr, S_OK) << Narrow(expression) << ": " << Narrow(host_.LastError());
        return SUCCEEDED(hr) ? value.Text() : std::wstring();
    }
    void Run(const std::wstring& statements) {
        EXPECT_EQ(host_.Run(statements), S_OK)
            << Narrow(statements) << ": " << Narrow(host_.LastError());
    }
    static std::string Narrow(const std::wstring& text) { return {text.begin(), text.end()}; }

    test_support::HaldenLibrary halden_;
    script_tests::Apartment apartment_;
    shared::win::ComPtr<IDispatch> page_ =
        script_tests::CreatePageObject<IDispatch>(halden_.module(), IID_IDispatch);
    script_tests::ScriptHost host_{page_.get()};
};

// Property get without parentheses, property put, methods with and without a
// result, and names in any case, all through the queues' members.
TEST_F(PageScriptTest, QueueMembersByName) {
    struct Step {
        const wchar_t* statements;
        const wchar_t* expression;
        const wchar_t* expected;
    };
    const Step steps[] = {
        {L"", L"external.Queue1", L""},
        {L"external.Queue1 = 'first'", L"external.Queue1", L"first"},
        {L"external.AddToQueue1(' and more')", L"external.Queue1", L"first and more"},
        {L"", L"external.GetAndClearQueue1", L"first and more"},
        {L"", L"external.Queue1", L""},
        {L"external.queue2 = 'x'; external.addtoqueue2('y')", L"external.QUEUE2", L"xy"},
        {L"", L"external.Queue1", L""},
        {L"external.AddToQueue2(12)", L"external.getandclearqueue2", L"xy12"},
        {L"", L"typeof external.GetAndClearQueue2", L"string"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(Narrow(step.statements) + " / " + Narrow(step.expression));
        if (*step.statements) Run(step.statements);
        EXPECT_EQ(Text(step.expression), step.expected);
    }
}

TEST_F(PageScriptTest, CommunicatorsAreRequestObjectsOfTheHost) {
    for (const wchar_t* member : {L"Communicator", L"ServerCommunicator"}) {
        SCOPED_TRACE(Narrow(member));
        std::wstring request = std::wstring(L"external.") + member + L"()";
        EXPECT_EQ(Text(L"typeof " + request), L"object");
        // A new, unopened request object each time.
        EXPECT_EQ(Text(request + L".readyState"), L"0");
        Run(L"var r = " + request + L"; r.open('GET', 'http://127.0.0.1:9/', true)");
        EXPECT_EQ(Text(L"r.readyState"), L"1");
        EXPECT_EQ(Text(request + L".readyState"), L"0");
    }
}

TEST_F(PageScriptTest, CallbackGivesNothingForAProgIdThatIsNotPermitted) {
    for (const wchar_t* progId :
         {L"Scripting.Dictionary", L"WScript.Shell", L"", L"No.Such.Class"}) {
        SCOPED_TRACE(Narrow(progId));
        EXPECT_EQ(Text(std::wstring(L"String(external.Callback('") + progId + L"') === null)"),
                  L"true");
    }
}

TEST_F(PageScriptTest, UnknownMethodsAndWrongArgumentsAreScriptErrors) {
    for (const wchar_t* expression :
         {L"external.NoSuchMethod()", L"external.AddToQueue1()", L"external.Callback()"}) {
        SCOPED_TRACE(Narrow(expression));
        ScriptValue value;
        EXPECT_NE(host_.Evaluate(expression, value), S_OK);
        EXPECT_FALSE(host_.LastError().empty());
    }
}

}  // namespace
