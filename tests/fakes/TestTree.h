// A folder of test files on the real disk: made fresh under the system's temporary folder,
// filled from relative paths and contents, and removed with everything in it when the test
// ends, whatever bytes the names hold (a name that is no UTF-8 included).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace quillmere::test {

class TestTree {
 public:
  struct File {
    std::string path;  // relative to the tree, with '/' between its folders
    std::string contents = "template";
  };

  explicit TestTree(std::initializer_list<File> files = {}) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-test-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("could not make a folder from " + pattern);
    }
    root_ = pattern;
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
  // `relative`).
  std::string Path(std::string_view relative = {}) const {
    return relative.empty() ? root_.string() : root_.string() + "/" + std::string(relative);
  }
  // Writes a file, and the folders above it; returns its path.
  std::string Write(std::string_view relative, std::string_view contents = "template") {
    const std::filesystem::path path = Path(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    file.close();
    if (!file) throw std::runtime_error("could not write " + path.string());
    return path.string();
  }
  // Makes a folder and the folders above it; returns its path.
  std::string Folder(std::string_view relative) {
    std::string path = Path(relative);
    std::filesystem::create_directories(path);
    return path;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace quillmere::test
