#include "installer/engine/win/install_files.h"

#include <windows.h>

#include <optional>
#include <set>

#include "installer/engine/copy_layout.h"
#include "installer/engine/install_entry.h"
#include "installer/script/install_script.h"
#include "shared/win/unique_handle.h"

namespace installer::engine {
namespace {

constexpr std::wstring_view kInUseEnglish =
    L"File install failed. Please check that this copy of MetaTrader is NOT currently "
    L"running.\r\n\r\nFiles cannot be updated if they are currently in use by MetaTrader.";

bool CanOpenForReading(const std::wstring& path) {
    shared::win::UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.valid();
}

bool FileExists(const std::wstring& path) {
    DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

template <typename Getter>
std::optional<std::wstring> SystemFolder(Getter getter) {
    wchar_t folder[MAX_PATH] = {};
    UINT length = getter(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    return WithTrailingBackslash(folder);
}

// The folder of a named destination; nobody creates it. A 32-bit Windows has
// no separate 32-bit system folder: its own system folder is the 32-bit one.
std::optional<std::wstring> NamedFolder(DestinationKind kind) {
    switch (kind) {
        case DestinationKind::System32Bit:
            if (auto folder = SystemFolder(::GetSystemWow64DirectoryW)) return folder;
            return SystemFolder(::GetSystemDirectoryW);
        case DestinationKind::SystemNative:
            return SystemFolder(::GetSystemDirectoryW);
        case DestinationKind::Windows:
            return SystemFolder(::GetWindowsDirectoryW);
        case DestinationKind::Relative:
            break;
    }
    return std::nullopt;
}

// The destination folders known to exist during one installation: each is
// made once, however many files go into it. Packages put many files into a
// few folders, and a folder creation per file is a good part of the engine's
// cost beside the copies themselves. A folder that could not be made is
// tried again by the next entry: an earlier entry may have made its parent
// meanwhile.
class FoldersMade {
  public:
    void Make(const std::wstring& folder) {
        if (made_.count(folder)) return;
        if (::CreateDirectoryW(folder.c_str(), nullptr) ||
            ::GetLastError() == ERROR_ALREADY_EXISTS) {
            made_.insert(folder);
        }
    }

  private:
    std::set<std::wstring> made_;
};

struct Placement {
    std::optional<std::wstring> folder;        // none: the named folder is unknown
    std::optional<std::wstring> secondFolder;  // flag 2: the copy's own folder too
};

Placement PlaceEntry(const InstallEntry& entry, const std::wstring& destination,
                     const CopyPaths& paths, FoldersMade& folders) {
    Placement placement;
    DestinationKind kind = ClassifyDestination(entry.destination);
    bool intoDataFolder = (entry.flags & kRelativeToDataFolder) != 0;
    if (kind != DestinationKind::Relative) {
        placement.folder = NamedFolder(kind);
    } else {
        // Without a data folder the copy's own folder is the only place left.
        const std::wstring& base =
            intoDataFolder && paths.dataFolder ? *paths.dataFolder : paths.copyPrefix;
        placement.folder = RelativeDestinationFolder(base, destination);
        folders.Make(*placement.folder);
    }
    std::wstring second = RelativeDestinationFolder(paths.copyPrefix, destination);
    if (intoDataFolder && second != placement.folder) placement.secondFolder = second;
    return placement;
}

}  // namespace

void DeleteListedFiles(const script::InstallScript& script, const CopyPaths& paths) {
    for (const std::string& key : script.Keys(script::sections::Delete)) {
        ::DeleteFileW((paths.copyPrefix + NarrowToWide(key)).c_str());
    }
}

void CreateListedFolders(const script::InstallScript& script, const CopyPaths& paths) {
    for (const std::string& key : script.Keys(script::sections::Directories)) {
        ::CreateDirectoryW((paths.copyPrefix + NarrowToWide(key)).c_str(), nullptr);
    }
    for (const std::string& key : script.Keys(script::sections::MT5Directories)) {
        std::wstring folder = NarrowToWide(key);
        if (paths.dataFolder) ::CreateDirectoryW((*paths.dataFolder + folder).c_str(), nullptr);
        ::CreateDirectoryW((paths.copyPrefix + folder).c_str(), nullptr);
    }
}

bool InstallListedFiles(const script::InstallScript& script, const CopyPaths& paths,
                        InstallObserver& observer) {
    bool success = true;
    FoldersMade folders;
    const bool has64BitTerminal = FileExists(paths.copyPrefix + L"terminal64.exe");
    for (const std::string& key : script.Keys(script::sections::Install)) {
        std::wstring wideKey = NarrowToWide(key);
        std::wstring source = paths.sourceFolder + wideKey;
        if (!CanOpenForReading(source)) {
            observer.MissingPackageFile(source);
            success = false;
            continue;
        }
        std::string value =
            script.EntryValue(script::sections::Install, key, script::kInstallValueLimit);
        if (value.empty()) {
            observer.NoDestination(wideKey);
            continue;
        }
        InstallEntry entry = SplitInstallValue(key, value);
        if (!EntryAppliesToCopy(entry.flags, has64BitTerminal)) continue;

        std::wstring target = NarrowToWide(entry.targetName);
        Placement placement = PlaceEntry(entry, NarrowToWide(entry.destination), paths, folders);
        bool copied = placement.folder &&
                      ::CopyFileW(source.c_str(), (*placement.folder + target).c_str(), FALSE);
        if (copied) {
            if (placement.secondFolder) {
                folders.Make(*placement.secondFolder);
                ::CopyFileW(source.c_str(), (*placement.secondFolder + target).c_str(), FALSE);
            }
        } else if (!(entry.flags & kCopyFailureIsNotAnError)) {
            observer.FileInUse(wideKey, script.LookupText("InUse", kInUseEnglish));
            success = false;
        }
    }
    return success;
}

}  // namespace installer::engine
