// File-system redirection of a 32-bit process on 64-bit Windows, switched
// per thread. With it off, "system32" is the native system folder, but
// Windows then also loads libraries from there: anything that may load code
// (the shell, dialogs, browser panes, programs started through the shell,
// a library loaded late) must run with redirection on. So it goes off only
// around file work that needs the native folder, and back on inside that
// work for whatever shows a window or calls the shell.
//
//     {
//         const FileSystemRedirectionOff nativeSystemFolder;
//         ::CopyFileW(...);                        // reaches the native folder
//         {
//             const FileSystemRedirectionRestored shell;
//             ::MessageBoxW(...);                  // loads code as usual
//         }
//     }
//
// On 32-bit Windows, which has neither the calls nor the folders, both are
// no-ops.
#pragma once

namespace shared::win {

class FileSystemRedirectionOff {
  public:
    FileSystemRedirectionOff();
    ~FileSystemRedirectionOff();
    FileSystemRedirectionOff(const FileSystemRedirectionOff&) = delete;
    FileSystemRedirectionOff& operator=(const FileSystemRedirectionOff&) = delete;

  private:
    friend class FileSystemRedirectionRestored;
    void* previous_ = nullptr;  // the state Windows hands back on revert
    bool active_ = false;
    FileSystemRedirectionOff* outer_ = nullptr;
};

// Redirection back on for the scope, when a FileSystemRedirectionOff of this
// thread has it off; off again when the scope ends.
class FileSystemRedirectionRestored {
  public:
    FileSystemRedirectionRestored();
    ~FileSystemRedirectionRestored();
    FileSystemRedirectionRestored(const FileSystemRedirectionRestored&) = delete;
    FileSystemRedirectionRestored& operator=(const FileSystemRedirectionRestored&) = delete;

  private:
    FileSystemRedirectionOff* off_ = nullptr;
};

}  // namespace shared::win
