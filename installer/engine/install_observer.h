// What an installation tells the person running it, and the one thing it
// asks. The engine itself shows nothing: the installer answers with message
// boxes, install-into by printing, the tests by recording.
#pragma once

#include <string>

namespace installer::engine {

class InstallObserver {
  public:
    virtual ~InstallObserver() = default;

    // A file named in [Install] is not in the package: its full path. The
    // installation fails; the remaining entries are still installed.
    virtual void MissingPackageFile(const std::wstring& sourcePath) = 0;

    // An [Install] key without a value: the file has nowhere to go and is
    // passed over; the result stays as it was.
    virtual void NoDestination(const std::wstring& key) = 0;

    // A copy failed without leave to fail, most likely because the running
    // terminal holds the file: the [Install] key and the script's localized
    // "InUse" text, which is empty when the package silences the report.
    virtual void FileInUse(const std::wstring& key, const std::wstring& text) = 0;

    // Before anything is installed from the copy choice: the package will
    // turn DLL imports on. False stops the installation there.
    virtual bool ConfirmDllImports() = 0;
};

}  // namespace installer::engine
