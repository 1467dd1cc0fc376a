#pragma once
// A fresh folder under the system's temporary folder, removed again when the
// object goes.

#include <filesystem>
#include <map>
#include <string>

namespace qm::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Everything under a folder by its relative path: a file's contents, or
// "(folder)" for a folder. Tests compare it before and after a run.
std::map<std::string, std::string> folderContents(const std::filesystem::path& folder);

} // namespace qm::test
