#pragma once

#include <stdlib.h>

#include <filesystem>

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

}  // namespace tavrin::testing
