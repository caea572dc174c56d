// A fresh folder under the test's temporary folder, removed with its
// contents when the test ends.
#pragma once

#include <string>

namespace test_support {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::wstring& path() const { return path_; }  // ends with "\"
    std::wstring operator/(const std::wstring& name) const { return path_ + name; }

    // Writes bytes to a file below the folder, creating folders on the way.
    void WriteFile(const std::wstring& relative, const std::string& bytes) const;
    std::string ReadFile(const std::wstring& relative) const;
    bool Exists(const std::wstring& relative) const;

  private:
    std::wstring path_;
};

void RemoveTree(const std::wstring& folder);

}  // namespace test_support
