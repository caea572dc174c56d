// A test program that links the library's areas itself has no attach of the
// library: this makes the areas' locks and tables before the first test, as
// the attach does in the terminal. Without it the first lock taken (an
// advert overlay's, a marker's) is an uninitialized one and hangs.
#include <gtest/gtest.h>

#include <windows.h>

#include "dll/core/win/process_attach.h"

namespace {

class AreaAttach : public testing::Environment {
  public:
    void SetUp() override { halden::RunAreaAttachSteps(::GetModuleHandleW(nullptr)); }
};

[[maybe_unused]] const testing::Environment* const kAreaAttach =
    testing::AddGlobalTestEnvironment(new AreaAttach);

}  // namespace
