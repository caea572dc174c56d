// Which text names a class and which is a page address.
#include <gtest/gtest.h>

#include <string>

#include "shared/control_name.h"

namespace {

using shared::ClassifyControlName;
using shared::ControlNameKind;

struct NameCase {
    std::u16string name;
    ControlNameKind kind;
};

class ControlNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ControlNameTest, TextIsReadAsItsKind) {
    EXPECT_EQ(ClassifyControlName(GetParam().name), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ControlNameTest,
    ::testing::Values(
        NameCase{u"", ControlNameKind::Empty},
        NameCase{u"{8856F961-340A-11D0-A96B-00C04FD705A2}", ControlNameKind::ClassId},
        NameCase{u"{not a class}", ControlNameKind::ClassId},
        NameCase{u"Shell.Explorer.2", ControlNameKind::ProgId},
        NameCase{u"Msxml2.XMLHTTP.3.0", ControlNameKind::ProgId},
        NameCase{u"Some_Vendor.Control", ControlNameKind::ProgId},
        NameCase{u"localhost", ControlNameKind::ProgId},
        // 39 characters is the longest ProgID; one more is an address.
        NameCase{u"A12345678901234567890123456789012345678", ControlNameKind::ProgId},
        NameCase{u"A123456789012345678901234567890123456789", ControlNameKind::Address},
        NameCase{u"http://127.0.0.1/page.aspx?id=1&data1=x", ControlNameKind::Address},
        NameCase{u"https://example.test/", ControlNameKind::Address},
        NameCase{u"about:blank", ControlNameKind::Address},
        NameCase{u"res://ieframe.dll/blank.htm", ControlNameKind::Address},
        NameCase{u"C:\\Program Files\\Package\\terms.htm", ControlNameKind::Address},
        NameCase{u"\\\\server\\share\\terms.htm", ControlNameKind::Address},
        NameCase{u"terms.htm ", ControlNameKind::Address},
        NameCase{u"www.example.test/path", ControlNameKind::Address},
        NameCase{u"1Shell.Explorer", ControlNameKind::Address},
        NameCase{u".Shell", ControlNameKind::Address},
        NameCase{u"Shell\u00E9.Explorer", ControlNameKind::Address}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::to_string(info.index); });

}  // namespace
