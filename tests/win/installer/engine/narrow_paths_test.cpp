// The engine's narrow paths are system code page text on every thread: a
// thread whose locale has another ANSI code page (as a thread of another
// language may) must still reach the same folders.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "installer/engine/win/copy_paths.h"
#include "installer/script/install_script.h"

namespace {

class ThreadLocale {
  public:
    explicit ThreadLocale(LCID locale) : previous_(::GetThreadLocale()) {
        ::SetThreadLocale(locale);
    }
    ~ThreadLocale() { ::SetThreadLocale(previous_); }
    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;

  private:
    LCID previous_;
};

TEST(NarrowPaths, FollowTheSystemCodePageWhateverTheThreadLocale) {
    ASSERT_EQ(::GetACP(), 1252u);
    const ThreadLocale russian(MAKELCID(MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT), SORT_DEFAULT));
    // The thread's own code page reads the byte as another letter, or the
    // case would show nothing.
    wchar_t asThreadText = 0;
    ASSERT_EQ(::MultiByteToWideChar(CP_THREAD_ACP, 0, "\xe9", 1, &asThreadText, 1), 1);
    ASSERT_NE(asThreadText, L'\u00e9');

    EXPECT_EQ(installer::engine::NarrowToWide("C:\\Caf\xe9 \x80"), L"C:\\Caf\u00e9 \u20ac");
    const installer::script::InstallScript script("C:\\Paket \xfc\\install.ini");
    const auto paths = installer::engine::ResolveCopyPaths(script, "C:\\M\xe4rkte\\MT4");
    EXPECT_EQ(paths.sourceFolder, L"C:\\Paket \u00fc\\");
    EXPECT_EQ(paths.copyPrefix, L"C:\\M\u00e4rkte\\MT4\\");
}

}  // namespace
