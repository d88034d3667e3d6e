#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace tavrin {
namespace {

namespace fs = std::filesystem;

TEST(FileIo, WritesAndReadsWholeFiles) {
  const fs::path dir = fs::temp_directory_path() / ("tavrin-io-" + std::to_string(getpid()));
  fs::create_directory(dir);
  const Text path = (dir / "固件.bin").string();
  const Bytes data = {0x00, 0xFF, 0x10, 0x00};
  EXPECT_TRUE(WriteWholeFile(path, data));
  EXPECT_EQ(ReadWholeFile(path), data);
  EXPECT_TRUE(WriteWholeFile(path, Bytes{0x01}));  // replaces, not appends
  EXPECT_EQ(ReadWholeFile(path), Bytes{0x01});
  EXPECT_TRUE(WriteWholeFile(path, Bytes{}));
  EXPECT_TRUE(ReadWholeFile(path).empty());
  EXPECT_TRUE(ReadWholeFile("").empty());
  EXPECT_FALSE(WriteWholeFile((dir / "no" / "such.bin").string(), data));
  fs::remove_all(dir);
}

TEST(FileIo, DriveLetterFolderNamesNoFolderHere) {
  const fs::path before = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / ("tavrin-cwd-" + std::to_string(getpid()));
  fs::create_directory(dir);
  fs::current_path(dir);
  EXPECT_FALSE(CreateFolder("D:\\Tavrin临时文件\\"));
  EXPECT_TRUE(fs::is_empty(dir));
  EXPECT_TRUE(CreateFolder("made"));
  EXPECT_FALSE(CreateFolder("made"));  // exists already
  EXPECT_FALSE(CreateFolder("a/b"));   // one level only
  fs::current_path(before);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tavrin
