/*
 * Checks reading and saving of whole files on the real file system, and the creation of single
 * folders. Saving is expected to be all or nothing: it puts a new file in place of the old entry,
 * or it fails, keeps what was there and leaves no extra entry behind. Reading reports failure only
 * as empty data, so an empty file and an empty path look the same to the caller.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/temp_dir.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;

TEST(FileIo, WritesAndReadsWholeFiles) {
  // The process id keeps test programs running at the same time out of each other's folder.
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
  // On a system without drive letters this is a valid name for one odd folder inside the current
  // one. The call must refuse it, and the empty folder afterwards proves that nothing was made.
  EXPECT_FALSE(CreateFolder("D:\\Tavrin临时文件\\"));
  EXPECT_TRUE(fs::is_empty(dir));
  EXPECT_TRUE(CreateFolder("made"));
  EXPECT_FALSE(CreateFolder("made"));  // exists already
  EXPECT_FALSE(CreateFolder("a/b"));   // one level only
  // The current folder belongs to the whole process, so it is put back before its folder is
  // removed and later tests run.
  fs::current_path(before);
  fs::remove_all(dir);
}

TEST(FileIo, SaveReplacesALinkAndLeavesItsTarget) {
  testing::TempDir dir;
  const Text target = dir.Write("target.bin", Bytes{0x11, 0x22});
  const Text link = dir.path() + "/out.bin";
  fs::create_symlink(target, link);
  EXPECT_TRUE(WriteWholeFile(link, Bytes{0x33}));
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(ReadWholeFile(link), Bytes{0x33});
  EXPECT_EQ(ReadWholeFile(target), (Bytes{0x11, 0x22}));
  // Listing the folder also shows that no temporary file is left after a successful save.
  EXPECT_EQ(testing::EntryNames(dir.path()), (std::set<std::string>{"out.bin", "target.bin"}));
}

TEST(FileIo, SavesThatCannotBeMadeFailAndLeaveNothingBehind) {
  testing::TempDir dir;
  fs::create_directory(dir.path() + "/taken");
  EXPECT_FALSE(WriteWholeFile(dir.path() + "/taken", Bytes{0x01}));
  EXPECT_TRUE(fs::is_directory(dir.path() + "/taken"));
  EXPECT_FALSE(WriteWholeFile(dir.path() + "/missing/out.bin", Bytes{0x01}));
  EXPECT_FALSE(WriteWholeFile(dir.path() + "/", Bytes{0x01}));
  EXPECT_FALSE(WriteWholeFile("", Bytes{0x01}));
  EXPECT_EQ(testing::EntryNames(dir.path()), std::set<std::string>{"taken"});
  EXPECT_TRUE(fs::is_empty(dir.path() + "/taken"));
}

TEST(FileIo, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  testing::TempDir dir;
  const Text path = dir.Write("out.bin", Bytes{0x01});
  // Execute permission stays so that out.bin can still be reached; only adding or replacing
  // entries is forbidden.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Root passes permission checks regardless of the mode bits, so the save would succeed and the
  // test would prove nothing.
  if (::access(dir.path().c_str(), W_OK) == 0) {
    fs::permissions(dir.path(), fs::perms::owner_all);
    GTEST_SKIP() << "this user may write into read-only folders (root)";
  }
  // The file itself has kept its own permissions. The failure comes from the folder, which a save
  // by replacement has to change.
  EXPECT_FALSE(WriteWholeFile(path, Bytes{0x02}));
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_EQ(ReadWholeFile(path), Bytes{0x01});
  EXPECT_EQ(testing::EntryNames(dir.path()), std::set<std::string>{"out.bin"});
}

}  // namespace
}  // namespace tavrin
