// Redirection off around file work and back on inside it, seen through a
// file that exists only in the native system folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

#include "shared/win/file_system_redirection.h"
#include "tests/support/system_folder_probe.h"

namespace {

using shared::win::FileSystemRedirectionOff;
using shared::win::FileSystemRedirectionRestored;

TEST(FileSystemRedirection, OffAroundFileWorkOnAgainInsideItForTheShell) {
    test_support::NativeSystemFolderProbe probe;
    ASSERT_TRUE(probe.written());
    // On 32-bit Windows there is nothing to switch: the file is always seen.
    const bool redirected = test_support::IsWow64Process();
    EXPECT_EQ(probe.Visible(), !redirected);
    {
        const FileSystemRedirectionRestored withoutOff;  // nothing to restore
        EXPECT_EQ(probe.Visible(), !redirected);
    }
    {
        const FileSystemRedirectionOff off;
        EXPECT_TRUE(probe.Visible());
        {
            const FileSystemRedirectionRestored shell;
            EXPECT_EQ(probe.Visible(), !redirected);
            {
                const FileSystemRedirectionOff inner;
                EXPECT_TRUE(probe.Visible());
            }
            EXPECT_EQ(probe.Visible(), !redirected);
        }
        EXPECT_TRUE(probe.Visible());
        // A per-thread state: other threads keep redirection on.
        bool otherThreadSees = true;
        std::thread([&] { otherThreadSees = probe.Visible(); }).join();
        EXPECT_EQ(otherThreadSees, !redirected);
    }
    EXPECT_EQ(probe.Visible(), !redirected);
}

}  // namespace
