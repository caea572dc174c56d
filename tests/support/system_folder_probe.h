// Whether this thread has file-system redirection off, seen by its effect: a
// file that exists only in the native system folder is visible under the
// system folder's name only with redirection off. On 32-bit Windows there is
// no redirection and the file is always visible.
#pragma once

#include <string>

namespace test_support {

bool IsWow64Process();

class NativeSystemFolderProbe {
  public:
    NativeSystemFolderProbe();   // writes the file, redirection off
    ~NativeSystemFolderProbe();  // removes it, redirection off
    NativeSystemFolderProbe(const NativeSystemFolderProbe&) = delete;
    NativeSystemFolderProbe& operator=(const NativeSystemFolderProbe&) = delete;

    const std::wstring& path() const { return path_; }  // under GetSystemDirectoryW
    bool written() const { return written_; }
    // True when this thread sees the file, i.e. redirection is off (or there
    // is none).
    bool Visible() const;

  private:
    std::wstring path_;
    bool written_ = false;
};

}  // namespace test_support
