#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

// The save looks at the name itself, not at what a link there points to: a link to a
// folder is replaced as much as a link to a file.
TEST(FileIo, SaveReplacesALinkAndLeavesItsTarget) {
  for (const bool to_folder : {false, true}) {
    SCOPED_TRACE(to_folder ? "link to a folder" : "link to a file");
    testing::TempDir dir;
    const Text target = dir.path() + "/target";
    if (to_folder) {
      fs::create_directory(target);
    } else {
      dir.Write("target", Bytes{0x11, 0x22});
    }
    const Text link = dir.path() + "/out.bin";
    fs::create_symlink(target, link);
    EXPECT_TRUE(WriteWholeFile(link, Bytes{0x33}));
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(link), Bytes{0x33});
    if (to_folder) {
      EXPECT_TRUE(fs::is_empty(target));
    } else {
      EXPECT_EQ(ReadWholeFile(target), (Bytes{0x11, 0x22}));
    }
    EXPECT_EQ(testing::EntryNames(dir.path()), (std::set<std::string>{"out.bin", "target"}));
  }
}

// Opening a device or a FIFO can act by itself (a FIFO's waiting writer is let go), so
// the read must not open one at all. The kernel queues an open event within the open
// call, so whether the read opened the file shows at once after it returns.
struct ReadTarget {
  const char* name;
  // Makes the file in `dir`; false where this system cannot.
  bool (*make)(const Text& dir);
  const char* read;  // the name passed to the read
  bool opened;
};

void PrintTo(const ReadTarget& c, std::ostream* os) {
  *os << c.name;
}

class ReadTargetTest : public ::testing::TestWithParam<ReadTarget> {};

TEST_P(ReadTargetTest, OnlyARegularFileIsOpened) {
  const ReadTarget& c = GetParam();
  testing::TempDir dir;
  if (!c.make(dir.path())) GTEST_SKIP() << "this system cannot make the file";
  const Text watched = dir.path() + "/file";
  const int events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(events, 0);
  ASSERT_GE(::inotify_add_watch(events, watched.c_str(), IN_OPEN), 0);
  const Bytes data = ReadWholeFile(dir.path() + "/" + c.read);
  alignas(inotify_event) char buffer[sizeof(inotify_event) + NAME_MAX + 1];
  const bool opened = ::read(events, buffer, sizeof buffer) > 0;
  ::close(events);
  EXPECT_EQ(opened, c.opened);
  EXPECT_EQ(data, c.opened ? Bytes{0x01} : Bytes{});
}

bool MakeFifo(const Text& dir) {
  return ::mkfifo((dir + "/file").c_str(), 0600) == 0;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadTargetTest,
    ::testing::Values(
        // Shows that the open event is seen at all.
        ReadTarget{"RegularFile",
                   [](const Text& dir) { return WriteWholeFile(dir + "/file", Bytes{0x01}); },
                   "file", true},
        ReadTarget{"Fifo", MakeFifo, "file", false},
        ReadTarget{"LinkToAFifo",
                   [](const Text& dir) {
                     return MakeFifo(dir) && ::symlink("file", (dir + "/link").c_str()) == 0;
                   },
                   "link", false},
        // A node of /dev/null's numbers; only a user who may make devices can.
        ReadTarget{"CharacterDevice",
                   [](const Text& dir) {
                     return ::mknod((dir + "/file").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
                   },
                   "file", false}),
    [](const auto& info) { return std::string(info.param.name); });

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
