#pragma once

#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>

#include "common/bytes.h"
#include "common/text.h"
#include "platform/file_io.h"

namespace tavrin::testing {

// A fresh folder under /tmp, removed with everything in it at the end of the test.
class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/tavrin-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    path_ = made != nullptr ? made : "/tmp";
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  Text Write(const Text& name, const Bytes& data) const {
    const Text path = path_ + "/" + name;
    WriteWholeFile(path, data);
    return path;
  }
  const Text& path() const { return path_; }

 private:
  Text path_;
};

// The names in a folder, to see that nothing stray is left in it.
inline std::set<std::string> EntryNames(const Text& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename());
  }
  return names;
}

// Makes `folder` the current folder for the life of the object, then goes back.
class CurrentFolder {
 public:
  explicit CurrentFolder(const Text& folder) : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() {
    std::error_code ignored;
    std::filesystem::current_path(before_, ignored);
  }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path before_;
};

}  // namespace tavrin::testing
