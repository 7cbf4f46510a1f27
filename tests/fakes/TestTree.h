// A folder of test files on the real disk: made fresh under the system's temporary folder,
// filled from relative paths and contents, and removed with everything in it when the test
// ends. Its paths are the program's own: UTF-8, joined with the platform's separator (on
// Windows a name is UTF-16 on disk, converted explicitly rather than through the code page);
// on Linux a name that is no UTF-8 is written as the bytes it holds.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "core/runtime/Path.h"

namespace quillmere::test {

class TestTree {
 public:
  struct File {
    std::string path;  // relative to the tree, with '/' between its folders
    std::string contents = "template";
  };

  explicit TestTree(std::initializer_list<File> files = {}) {
    // A name of its own, taken only if no one has it: making the folder is the check.
    std::random_device random;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100 && root_.empty(); ++attempt) {
      const std::filesystem::path candidate =
          temporary / ("quillmere-test-" + std::to_string(random()));
      if (std::filesystem::create_directory(candidate)) root_ = candidate;
    }
    if (root_.empty()) throw std::runtime_error("could not make a folder in " + temporary.string());
    for (const File& file : files) Write(file.path, file.contents);
  }
  ~TestTree() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TestTree(const TestTree&) = delete;
  TestTree& operator=(const TestTree&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  // The path of something in the tree, as the program is given paths (the tree's own without
  // `relative`, whose '/' become the platform's separator).
  std::string Path(std::string_view relative = {}) const {
    const std::u8string root = root_.u8string();
    std::string path(root.begin(), root.end());
    if (relative.empty()) return path;
    std::string rest(relative);
    std::replace(rest.begin(), rest.end(), '/', kPathSeparator[0]);
    return path + kPathSeparator + rest;
  }
  // The path on disk of a path in the program's form.
  static std::filesystem::path OnDisk(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
  }
  // Writes a file, and the folders above it; returns its path.
  std::string Write(std::string_view relative, std::string_view contents = "template") {
    std::string path = Path(relative);
    const std::filesystem::path onDisk = OnDisk(path);
    std::filesystem::create_directories(onDisk.parent_path());
    std::ofstream file(onDisk, std::ios::binary | std::ios::trunc);
    file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    file.close();
    if (!file) throw std::runtime_error("could not write " + path);
    return path;
  }
  // Makes a folder and the folders above it; returns its path.
  std::string Folder(std::string_view relative) {
    std::string path = Path(relative);
    std::filesystem::create_directories(OnDisk(path));
    return path;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace quillmere::test
