// Hostile files dropped on the window, through the real reading of files. Each ends
// with the fields of an unreadable or short image, nothing stray in any folder the
// drop may touch, and the next image identified as it is in a fresh window.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "identify/identify_firmware.h"
#include "identify/scheme_classifier.h"
#include "identify/unpack_lzma_application.h"
#include "support/family_samples.h"
#include "support/lzma_streams.h"
#include "support/temp_dir.h"
#include "support/test_images.h"
#include "window/event_handlers.h"
#include "window/window_description.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using testing::CurrentFolder;
using testing::EntryNames;
using testing::MakeImage;
using testing::TempDir;
using Names = std::set<std::string>;

// A big Haier image that hits a row with a model: nearly every result field is filled
// and the import button is enabled, so what a later drop fails to clear shows.
Bytes GoodImage() {
  return MakeImage(0x200000, {{1, BytesFromHex("02 01 00 02 68 00 03")},
                              {0x1FF02, {0x03}},
                              {0x1FF03, BytesFromHex("00 01")},
                              {0x1FF0D, BytesFromHex("00 01")}});
}

// A platform that can act between the drop and the reading of the file.
class HostilePlatform : public testing::FakePlatform {
 public:
  std::function<void(const Text& path)> before_read;
  Bytes ReadWholeFile(const Text& path) override {
    if (before_read) before_read(path);
    return FakePlatform::ReadWholeFile(path);
  }
};

bool IsResultField(const UnitDescription& d) {
  return d.fixed_text.empty() && (d.kind == UnitKind::Label || d.kind == UnitKind::EditBox);
}

// Every difference between two windows, one line each; empty when there is none.
// The width of 时间框 is left out: it stays from earlier images by design.
std::string WindowDifferences(const UnitModel& actual, const UnitModel& expected,
                              const std::set<Unit>& skipped = {}) {
  std::ostringstream out;
  for (const UnitDescription& d : kWindowDescription) {
    if (skipped.contains(d.unit)) continue;
    const UnitState& a = actual.State(d.unit);
    const UnitState& e = expected.State(d.unit);
    if (a.text != e.text) out << d.name << ": \"" << a.text << "\" for \"" << e.text << "\"\n";
    if (a.visible != e.visible) out << d.name << ": visible " << a.visible << "\n";
    if (a.enabled != e.enabled) out << d.name << ": enabled " << a.enabled << "\n";
    if (a.left != e.left || a.top != e.top) out << d.name << ": moved\n";
    if (a.width != e.width && d.unit != Unit::时间框) {
      out << d.name << ": width " << a.width << "\n";
    }
  }
  return out.str();
}

// What a window shows after a drop whose image got `scheme` and `verdict` and ran no
// branch: the dropped text, those two texts, every other result field empty, the
// family units hidden and the lower buttons disabled.
std::string BranchlessDifferences(const UnitModel& units, const Text& dropped, const Text& scheme,
                                  const Text& verdict) {
  std::ostringstream out;
  const auto expect = [&](Unit unit, const Text& text) {
    if (units.GetText(unit) != text) {
      out << UnitName(unit) << ": \"" << units.GetText(unit) << "\" for \"" << text << "\"\n";
    }
  };
  expect(Unit::文件路径显示框, dropped);
  expect(Unit::机型标签, scheme);
  expect(Unit::文件大小标签, verdict);
  for (const UnitDescription& d : kWindowDescription) {
    if (IsResultField(d) && d.unit != Unit::文件路径显示框 && d.unit != Unit::机型标签 &&
        d.unit != Unit::文件大小标签) {
      expect(d.unit, "");
    }
  }
  for (Unit unit : kFamilySpecificUnits) {
    if (units.State(unit).visible) out << UnitName(unit) << ": visible\n";
  }
  for (Unit unit : {Unit::导入备份按钮, Unit::查看画面按钮, Unit::修改文件按钮}) {
    if (units.State(unit).enabled) out << UnitName(unit) << ": enabled\n";
  }
  return out.str();
}

// A window whose drops can touch only fresh folders: the one the dropped files lie
// in, the desktop and the current folder.
class Desk {
 public:
  TempDir files;
  TempDir desktop;
  TempDir work;
  CurrentFolder here{work.path()};
  HostilePlatform platform;
  AppContext context{CreateUnitModel(), platform};

  Desk() {
    platform.OverrideDesktopFolder(desktop.path());
    OnMainWindowCreated(context);
    good_path_ = Make("good.bin", GoodImage());
  }
  ~Desk() {
    for (int fd : open_files_) ::close(fd);
  }
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;

  UnitModel& units() { return context.units; }

  // Records a name made in the files folder; returns its full path.
  Text Made(const std::string& name) {
    made_.insert(name);
    return files.path() + "/" + name;
  }
  Text Make(const std::string& name, const Bytes& data) {
    const Text path = Made(name);
    EXPECT_TRUE(WriteWholeFile(path, data)) << path;
    return path;
  }
  void Remove(const std::string& name) {
    made_.erase(name);
    fs::remove(files.path() + "/" + name);
  }
  // A descriptor that stays open until the end of the test; closing it lets a read
  // that waits on it return.
  void KeepOpen(int fd) { open_files_.push_back(fd); }
  const Text& good_path() const { return good_path_; }

  // Drops `dropped` on the window. A drop that blocks fails the test; the open
  // descriptors are closed then, so that a read waiting on a FIFO ends.
  void Drop(const Text& dropped) {
    auto drop = std::async(std::launch::async, [&] { OnFilesDropped(context, dropped); });
    if (drop.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
      drop.get();  // an exception out of the handler fails the test here
      return;
    }
    ADD_FAILURE() << "the drop of " << dropped << " did not return";
    for (int fd : open_files_) ::close(fd);
    open_files_.clear();
    // A reader still waiting for a writer to open the FIFO gets one that closes at once.
    const int writer = ::open(dropped.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    drop.get();
  }

  // The good image dropped next shows what it shows in a fresh window.
  std::string GoodImageDifferences() {
    Drop(good_path_);
    testing::CreatedWindow fresh;
    OnFilesDropped(fresh.context, good_path_);
    if (fresh.units().GetText(Unit::机器型号标签) != "机器型号：海尔S30") {
      return "the good image is no longer identified in a fresh window\n";
    }
    return WindowDifferences(units(), fresh.units());
  }

  // Nothing but what the test made lies in the files folder, and the desktop and the
  // current folder hold exactly the files named.
  void ExpectNoStrayFile(const Names& on_desktop = {}, const Names& in_current = {}) {
    EXPECT_EQ(EntryNames(files.path()), made_);
    EXPECT_EQ(EntryNames(desktop.path()), on_desktop);
    EXPECT_EQ(EntryNames(work.path()), in_current);
  }

 private:
  Text good_path_;
  Names made_;
  std::vector<int> open_files_;
};

// A FIFO in the files folder.
Text MadeFifo(Desk& desk, const std::string& name) {
  const Text path = desk.Made(name);
  EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
  return path;
}

struct HostileFile {
  const char* name;
  // Makes the hostile file on the desk and gives the text to drop.
  Text (*make)(Desk& desk);
  const char* scheme = kCannotIdentify.data();
  const char* verdict = "";
  std::size_t bytes_read = 0;  // what the window holds of the file
};

void PrintTo(const HostileFile& c, std::ostream* os) {
  *os << c.name;
}

class HostileFileTest : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileFileTest, ShowsWhatTheImageAllowsAndLeavesTheNextDropAsUsual) {
  const HostileFile& c = GetParam();
  Desk desk;
  desk.Drop(desk.good_path());  // fills the fields that the hostile drop must clear
  const Text dropped = c.make(desk);
  desk.Drop(dropped);
  EXPECT_EQ(BranchlessDifferences(desk.units(), dropped, c.scheme, c.verdict), "");
  EXPECT_EQ(desk.context.loaded_file_data.size(), c.bytes_read);
  desk.platform.before_read = nullptr;
  EXPECT_EQ(desk.GoodImageDifferences(), "");
  desk.ExpectNoStrayFile();
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFileTest,
    ::testing::Values(
        HostileFile{"EmptyFile", [](Desk& d) { return d.Make("empty.bin", {}); }},
        HostileFile{"OneByte", [](Desk& d) { return d.Make("one.bin", {0x02}); },
                    kCannotIdentify.data(), "", 1},
        // A Haier start and nothing more: no scheme, and slices too short to mirror.
        HostileFile{"ThreeBytes",
                    [](Desk& d) { return d.Make("three.bin", BytesFromHex("02 01 00")); }, "",
                    "所打开文件大小为1兆文件", 3},
        HostileFile{"TwoMegabytesOfFf",
                    [](Desk& d) { return d.Make("ff.bin", Bytes(0x200000, 0xFF)); },
                    kCannotIdentify.data(), "", 0x200000},
        HostileFile{"TwoMegabytesOfZeros",
                    [](Desk& d) { return d.Make("zeros.bin", Bytes(0x200000, 0x00)); },
                    kCannotIdentify.data(), "", 0x200000},
        // Sparse: past the bound of what is read, without the disk space for it.
        HostileFile{"LargerThanAnyImage",
                    [](Desk& d) {
                      const Text path = d.Make("huge.bin", BytesFromHex("0F 00 00 10"));
                      fs::resize_file(path, kLargestReadableFile + 1);
                      return path;
                    }},
        HostileFile{"Folder",
                    [](Desk& d) {
                      const Text path = d.Made("folder.bin");
                      fs::create_directory(path);
                      return path;
                    }},
        HostileFile{"DevZero", [](Desk&) { return Text("/dev/zero"); }},
        HostileFile{"LinkToDevZero",
                    [](Desk& d) {
                      const Text path = d.Made("zero.bin");
                      fs::create_symlink("/dev/zero", path);
                      return path;
                    }},
        HostileFile{"FifoWithoutWriter", [](Desk& d) { return MadeFifo(d, "pipe.bin"); }},
        // Bytes of a recognised image wait in the FIFO; they must not be taken for one.
        HostileFile{"FifoWithAWriterThatNeverCloses",
                    [](Desk& d) {
                      const Text path = MadeFifo(d, "pipe.bin");
                      d.KeepOpen(::open(path.c_str(), O_RDONLY | O_NONBLOCK));
                      const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
                      d.KeepOpen(writer);
                      const Bytes lanqi = BytesFromHex("0F 00 00 10 00 00");
                      EXPECT_EQ(::write(writer, lanqi.data(), lanqi.size()), 6);
                      return path;
                    }},
        HostileFile{"VanishesBetweenDropAndRead",
                    [](Desk& d) {
                      const Text path = d.Make("gone.bin", BytesFromHex("0F 00 00 10 00 00"));
                      d.platform.before_read = [&d](const Text&) { d.Remove("gone.bin"); };
                      return path;
                    }},
        // The file is there; only the length of the path keeps it from being opened.
        HostileFile{"PathLongerThanPathMax",
                    [](Desk& d) {
                      Text path = d.files.path() + "/";
                      while (path.size() <= PATH_MAX) path += "./";
                      return path + "good.bin";
                    }},
        HostileFile{"NameLongerThanNameMax",
                    [](Desk& d) { return d.files.path() + "/" + std::string(NAME_MAX + 1, 'a'); }}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr uid_t kNobody = 65534;

// Runs `body` in a forked child that has given up root, which may read and write what
// others may not, and gives back the text `body` returned there; nothing when no such
// user can be had or `runnable` is false for it.
std::optional<std::string> AsUnprivilegedUser(const std::function<bool()>& runnable,
                                              const std::function<std::string()>& body) {
  int report[2];
  if (::pipe(report) != 0) return "no pipe to the child\n";
  const pid_t child = ::fork();
  if (child < 0) return "no child\n";
  if (child == 0) {
    ::close(report[0]);
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(77);
    }
    if (!runnable()) ::_exit(77);
    const std::string text = body();
    const ssize_t written = ::write(report[1], text.data(), text.size());
    ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
  }
  ::close(report[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(report[0]);
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return "the child crashed\n";
  if (WEXITSTATUS(status) == 77) return std::nullopt;
  if (WEXITSTATUS(status) != 0) return text + "the child failed\n";
  return text;
}

// Root reads a file without read permission all the same, so the drop runs in a child
// that has given up root.
TEST(HostileDrop, FileWithoutReadPermission) {
  Desk desk;
  const Text locked = desk.Make("locked.bin", BytesFromHex("0F 00 00 10 00 00"));
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
  ASSERT_EQ(::chmod(desk.files.path().c_str(), 0755), 0);
  const std::optional<std::string> differences = AsUnprivilegedUser(
      [&] { return ::access(locked.c_str(), R_OK) != 0; },
      [&] {
        desk.Drop(desk.good_path());
        desk.Drop(locked);
        std::string found = BranchlessDifferences(desk.units(), locked, Text(kCannotIdentify), "");
        return found + desk.GoodImageDifferences();
      });
  if (!differences) GTEST_SKIP() << "no user without the right to read the file";
  EXPECT_EQ(*differences, "");
  desk.ExpectNoStrayFile();
}

// Names that are hard to pass along intact; the file is read under each and the path
// box shows the name as it was dropped, or as `shown` says for bytes that are not UTF-8.
struct HostileName {
  const char* name;
  std::string file_name;
  std::string shown = {};
};

void PrintTo(const HostileName& c, std::ostream* os) {
  *os << c.name;
}

class HostileNameTest : public ::testing::TestWithParam<HostileName> {};

TEST_P(HostileNameTest, IsReadAndShownAsGiven) {
  Desk desk;
  const Text path = desk.Make(GetParam().file_name, GoodImage());
  struct stat made {};
  ASSERT_EQ(::stat(path.c_str(), &made), 0) << "the test could not make the file";
  desk.Drop(path);
  testing::CreatedWindow fresh;
  OnFilesDropped(fresh.context, desk.good_path());
  EXPECT_EQ(WindowDifferences(desk.units(), fresh.units(), {Unit::文件路径显示框}), "");
  const std::string& shown = GetParam().shown.empty() ? GetParam().file_name : GetParam().shown;
  EXPECT_EQ(desk.units().GetText(Unit::文件路径显示框),
            path.substr(0, path.size() - GetParam().file_name.size()) + shown);
  EXPECT_EQ(desk.GoodImageDifferences(), "");
  desk.ExpectNoStrayFile();
}

std::string NameOfNameMaxBytes() {
  std::string name;
  while (name.size() + 3 + 6 <= NAME_MAX) name += "固";  // 3 bytes each
  name += std::string(NAME_MAX - 6 - name.size(), '_') + " 1.bin";
  return name;
}

INSTANTIATE_TEST_SUITE_P(Names, HostileNameTest,
                         ::testing::Values(HostileName{"Blanks", "  固件 image 1 .bin "},
                                           HostileName{"Chinese", "海尔固件（新）.BIN"},
                                           HostileName{"NotUtf8",
                                                       "\xFF\xFE bad \xC3\x28 \xE6\x96.bin",
                                                       "\uFFFD\uFFFD bad \uFFFD( 鏂.bin"},
                                           HostileName{"LongestName", NameOfNameMaxBytes()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Images whose packed application is hostile, for both branches that unpack one.
struct PackedBranch {
  std::uint8_t scheme_byte;  // at 0x18 of a Huaya image
  Bytes application;         // what a sound stream unpacks to
  long long probe;           // where the row that the application hits looks
  const char* tuner;         // the text of that row
  const char* saved_name;
  bool saved_on_desktop;  // else in the current folder
};

const PackedBranch& YSeries() {
  static const PackedBranch branch{
      0x5F, MakeImage(0x5000, {{0x493D, {0xF6}}}), 0x493D, "M88TS2020", "华亚解压APP.bin", true};
  return branch;
}

const PackedBranch& Zhuoyi() {
  static const PackedBranch branch{
      0xB2, MakeImage(0x98000, {{0x97DB5, {0x07}}}), 0x97DB5, "5810", "临时华亚解压APP.bin", false};
  return branch;
}

Bytes HuayaImage(std::uint8_t scheme_byte) {
  return MakeImage(0x100000, {{1, BytesFromHex("3F 01 00 10")}, {0x18, {scheme_byte}}});
}

// The 4 GiB dictionary is only a header field: nothing of that size is allocated here,
// and the decoder needs no more of it than the output fills.
Bytes WithHugeDictionary(Bytes stream) {
  std::fill_n(stream.begin() + 1, 4, 0xFF);
  return stream;
}

const Bytes& Bomb() {
  static const Bytes bomb = WithHugeDictionary(
      testing::PackWithEndMarker(Bytes(kLargestUnpackedApplication + 4096, 0x00)));
  return bomb;
}

// The size field says "unknown" and no end marker follows: the data simply runs out.
Bytes NeverEnding(const Bytes& application) {
  Bytes stream = testing::PackWithKnownSize(application);
  std::fill_n(stream.begin() + 5, 8, 0xFF);
  return stream;
}

enum class Unpacked { Whole, Nothing, WhatWasDecoded };

struct PackedCase {
  const char* name;
  const PackedBranch& (*branch)();
  Bytes (*stream)(const Bytes& application);
  std::size_t padding;  // 0xFF bytes after the stream
  Unpacked unpacked;
};

void PrintTo(const PackedCase& c, std::ostream* os) {
  *os << c.name;
}

// The fields of `image` dropped on a fresh window whose saves go to a scratch folder.
UnitModel FreshWindowUnits(const Bytes& image) {
  TempDir scratch;
  CurrentFolder here(scratch.path());
  testing::CreatedWindow fresh;
  fresh.platform.OverrideDesktopFolder(scratch.path());
  OnFilesDropped(fresh.context, scratch.Write("image.bin", image));
  return fresh.units();
}

const std::set<Unit> kProbedUnits = {Unit::视频解码框,   Unit::视频解码标签, Unit::信号解调框,
                                     Unit::信号解调标签, Unit::高频头框,     Unit::晶振数量框,
                                     Unit::面板芯数框,   Unit::机器型号标签};

class PackedStreamTest : public ::testing::TestWithParam<PackedCase> {};

TEST_P(PackedStreamTest, EndsWithTheBlockShownAndTheProbesAsTheUnpackingAllows) {
  const PackedCase& c = GetParam();
  const PackedBranch& branch = c.branch();
  const UnitModel sound = FreshWindowUnits(
      testing::WithPackedApplication(HuayaImage(branch.scheme_byte), branch.application));
  ASSERT_EQ(sound.GetText(Unit::高频头框), branch.tuner);

  Desk desk;
  desk.Drop(desk.good_path());
  const Text path =
      desk.Make("packed.bin", testing::WithPackedStream(HuayaImage(branch.scheme_byte),
                                                        testing::kApplicationMarker,
                                                        c.stream(branch.application), c.padding));
  desk.Drop(path);

  const Bytes& unpacked = desk.context.unpacked_application;
  bool probed = false;
  switch (c.unpacked) {
    case Unpacked::Whole:
      EXPECT_EQ(unpacked, branch.application);
      probed = true;
      break;
    case Unpacked::Nothing:
      EXPECT_TRUE(unpacked.empty()) << unpacked.size();
      break;
    case Unpacked::WhatWasDecoded: {
      // What the decoder made before the input ran out: the application, as far as it got.
      const std::size_t common = std::min(unpacked.size(), branch.application.size());
      EXPECT_TRUE(std::equal(unpacked.begin(), unpacked.begin() + static_cast<long>(common),
                             branch.application.begin()));
      probed = static_cast<long long>(common) >= branch.probe;
      break;
    }
  }
  std::set<Unit> skipped = kProbedUnits;
  skipped.insert(Unit::文件路径显示框);
  EXPECT_EQ(WindowDifferences(desk.units(), sound, skipped), "");
  for (Unit unit : kProbedUnits) {
    EXPECT_EQ(desk.units().GetText(unit), probed ? sound.GetText(unit) : "") << UnitName(unit);
  }
  const Text saved =
      (branch.saved_on_desktop ? desk.desktop.path() : desk.work.path()) + "/" + branch.saved_name;
  EXPECT_EQ(ReadWholeFile(saved), unpacked);

  EXPECT_EQ(desk.GoodImageDifferences(), "");
  const Names saved_names = {branch.saved_name};
  desk.ExpectNoStrayFile(branch.saved_on_desktop ? saved_names : Names{},
                         branch.saved_on_desktop ? Names{} : saved_names);
}

Bytes BombStream(const Bytes&) {
  return Bomb();
}
Bytes HugeDictionaryStream(const Bytes& application) {
  return WithHugeDictionary(testing::PackWithKnownSize(application));
}
Bytes SoundStream(const Bytes& application) {
  return testing::PackWithKnownSize(application);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, PackedStreamTest,
    ::testing::Values(
        PackedCase{"YSeriesBomb", YSeries, BombStream, 48, Unpacked::Nothing},
        PackedCase{"ZhuoyiBomb", Zhuoyi, BombStream, 48, Unpacked::Nothing},
        PackedCase{"YSeriesHugeDictionary", YSeries, HugeDictionaryStream, 48, Unpacked::Whole},
        PackedCase{"ZhuoyiHugeDictionary", Zhuoyi, HugeDictionaryStream, 48, Unpacked::Whole},
        PackedCase{"YSeriesNeverEnding", YSeries, NeverEnding, 48, Unpacked::WhatWasDecoded},
        PackedCase{"ZhuoyiNeverEnding", Zhuoyi, NeverEnding, 48, Unpacked::WhatWasDecoded},
        // No run of 0xFF after the stream: the cut finds no end and gives no stream.
        PackedCase{"YSeriesRunningToTheEnd", YSeries, SoundStream, 0, Unpacked::Nothing},
        PackedCase{"ZhuoyiRunningToTheEnd", Zhuoyi, SoundStream, 0, Unpacked::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Saving over a file left on the desktop -------------------------------------------

// A 华亚解压APP.bin from an earlier image stands on the desktop when a Y-series image is
// dropped. Under root every folder and file of the test belongs to nobody, so that the
// unprivileged runs can use them and root replaces a file of another user.
struct StandingSave {
  const char* name;
  mode_t mode;
  bool as_root;  // else in a child that has given up root
  bool replaced;
  mode_t mode_after;
};

void PrintTo(const StandingSave& c, std::ostream* os) {
  *os << c.name;
}

class StandingSaveTest : public ::testing::TestWithParam<StandingSave> {};

TEST_P(StandingSaveTest, IsReplacedOnlyWhereItCouldHaveBeenWritten) {
  const StandingSave& c = GetParam();
  const bool root = ::geteuid() == 0;
  if (c.as_root && !root) GTEST_SKIP() << "only root may write what its mode forbids";
  const Bytes image =
      testing::WithPackedApplication(HuayaImage(YSeries().scheme_byte), YSeries().application);
  const UnitModel sound = FreshWindowUnits(image);
  ASSERT_EQ(sound.GetText(Unit::高频头框), YSeries().tuner);

  Desk desk;
  const Text image_path = desk.Make("y.bin", image);
  const Text standing = desk.desktop.path() + "/" + YSeries().saved_name;
  const Bytes old = {0x4F, 0x4C, 0x44};
  ASSERT_TRUE(WriteWholeFile(standing, old));
  if (root) {
    for (const Text& path : {desk.files.path(), desk.desktop.path(), desk.work.path(), image_path,
                             desk.good_path(), standing}) {
      ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0) << path;
    }
  }
  ASSERT_EQ(::chmod(standing.c_str(), c.mode), 0);  // after chown, which clears set-id bits
  struct stat before {};
  ASSERT_EQ(::stat(standing.c_str(), &before), 0);

  const auto drop = [&] {
    desk.Drop(image_path);
    std::set<Unit> skipped = kProbedUnits;
    skipped.insert(Unit::文件路径显示框);
    std::string differences = WindowDifferences(desk.units(), sound, skipped);
    for (Unit unit : kProbedUnits) {
      const Text expected = c.replaced ? sound.GetText(unit) : "";
      if (desk.units().GetText(unit) != expected) {
        differences += std::string(UnitName(unit)) + ": \"" + desk.units().GetText(unit) + "\"\n";
      }
    }
    return differences;
  };
  if (c.as_root) {
    EXPECT_EQ(drop(), "");
  } else {
    const std::optional<std::string> differences = AsUnprivilegedUser(
        [&] { return (c.mode & 0200) != 0 || ::access(standing.c_str(), W_OK) != 0; }, drop);
    if (!differences) GTEST_SKIP() << "no user bound by the file's mode";
    EXPECT_EQ(*differences, "");
  }

  struct stat after {};
  ASSERT_EQ(::stat(standing.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, c.mode_after);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(ReadWholeFile(standing), c.replaced ? YSeries().application : old);
  desk.ExpectNoStrayFile(Names{YSeries().saved_name});
}

INSTANTIATE_TEST_SUITE_P(
    Modes, StandingSaveTest,
    ::testing::Values(StandingSave{"ReadOnlyForAUser", 0444, false, false, 0444},
                      StandingSave{"PrivateForItsUser", 0600, false, true, 0600},
                      StandingSave{"ReadOnlyForRoot", 0444, true, true, 0444},
                      StandingSave{"GroupReadableForRoot", 0640, true, true, 0640},
                      // New content is not granted the old one's set-id bit.
                      StandingSave{"SetUserIdForRoot", 04755, true, true, 0755}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Images cut short -----------------------------------------------------------------

constexpr long long kTwoMegabytes = 0x200000;
constexpr const char* kYSeriesScheme = "华亚Y系列";
constexpr const char* kZhuoyiScheme = "此文件是华亚 HTV903+1108组合卓异专用";

Bytes Slice(const Bytes& bytes, long long position, long long count) {
  const long long from = std::min<long long>(position - 1, BytesLength(bytes));
  const long long to = std::min<long long>(from + count, BytesLength(bytes));
  return Bytes(bytes.begin() + from, bytes.begin() + to);
}

// The verdict by the byte count alone, and by the four bytes at 2 and at 0x100002
// below 2 MB, each slice shortened where the image ends.
Text SizeVerdict(const Bytes& image) {
  if (BytesLength(image) >= kTwoMegabytes) return Text(kTwoMegabyteImage);
  return Text(Slice(image, 2, 4) == Slice(image, 0x100002, 4) ? kTwoMegabyteImage
                                                              : kOneMegabyteImage);
}

// What a field shows when every byte of it lies past the end: a packed date keeps its
// three signs, every other form gives the empty text.
Text EmptySliceText(Unit unit) {
  return unit == Unit::时间框 ? "年月日" : "";
}

// The bytes each unit shows, from the first of its first field to the last of its last.
struct ShownSpan {
  long long first;
  long long last;
};

std::map<Unit, ShownSpan> ShownSpans(const std::vector<testing::ImageField>& fields) {
  std::map<Unit, ShownSpan> spans;
  for (const testing::ImageField& field : fields) {
    if (!field.shown_in) continue;
    const long long last = field.position + field.length - 1;
    const auto [at, fresh] = spans.try_emplace(*field.shown_in, ShownSpan{field.position, last});
    if (!fresh) {
      at->second.first = std::min(at->second.first, field.position);
      at->second.last = std::max(at->second.last, last);
    }
  }
  return spans;
}

class CutImageTest : public ::testing::TestWithParam<std::size_t> {};

// Each sample cut at the start of every field it is read from, and one byte into it.
TEST_P(CutImageTest, ShowsWhatTheKeptBytesAllow) {
  const testing::FamilySample& sample = testing::FamilySamples()[GetParam()];
  const UnitModel whole = FreshWindowUnits(sample.image);
  ASSERT_EQ(whole.GetText(Unit::机型标签), sample.scheme_text);
  Desk desk;
  const Text whole_path = desk.Make("whole.bin", sample.image);
  const bool whole_is_long = BytesLength(sample.image) >= kTwoMegabytes;
  const Text desktop_save = desk.desktop.path() + "/华亚解压APP.bin";
  const Text current_save = desk.work.path() + "/临时华亚解压APP.bin";

  for (const testing::ImageField& field : sample.fields) {
    for (const long long kept : {field.position - 1, field.position}) {
      SCOPED_TRACE("cut to " + std::to_string(kept) + " bytes");
      fs::remove(desktop_save);
      fs::remove(current_save);
      const Bytes cut(sample.image.begin(), sample.image.begin() + kept);
      const Text cut_path = desk.Make("cut.bin", cut);
      desk.Drop(cut_path);

      const UnitModel& units = desk.units();
      const Text scheme = ClassifyFirmwareScheme(cut);
      const Text verdict = scheme == kCannotIdentify ? "" : SizeVerdict(cut);
      EXPECT_EQ(units.GetText(Unit::机型标签), scheme);
      EXPECT_EQ(units.GetText(Unit::文件大小标签), verdict);
      if (!SelectFamily(scheme)) {
        EXPECT_EQ(BranchlessDifferences(units, cut_path, scheme, verdict), "");
      }
      // The 3001 branch reads its block at other places from 2 MB on; no other branch
      // asks the length where to read.
      const bool same_layout =
          sample.family != Family::Guoxin3001 || (kept >= kTwoMegabytes) == whole_is_long;
      if (scheme == sample.scheme_text && same_layout) {
        for (const auto& [unit, span] : ShownSpans(sample.fields)) {
          if (span.last <= kept) {
            EXPECT_EQ(units.GetText(unit), whole.GetText(unit)) << UnitName(unit);
          } else if (span.first > kept) {
            EXPECT_EQ(units.GetText(unit), EmptySliceText(unit)) << UnitName(unit);
          }
        }
      }

      const bool y_series = scheme == kYSeriesScheme;
      const bool zhuoyi = scheme == kZhuoyiScheme;
      desk.ExpectNoStrayFile(y_series ? Names{"华亚解压APP.bin"} : Names{},
                             zhuoyi ? Names{"临时华亚解压APP.bin"} : Names{});
      if (y_series || zhuoyi) {
        EXPECT_EQ(ReadWholeFile(y_series ? desktop_save : current_save),
                  desk.context.unpacked_application);
      }

      desk.Drop(whole_path);
      EXPECT_EQ(WindowDifferences(desk.units(), whole, {Unit::文件路径显示框}), "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, CutImageTest,
                         ::testing::Range(std::size_t{0}, testing::FamilySamples().size()),
                         [](const auto& info) {
                           return testing::FamilySamples()[info.param].name;
                         });

}  // namespace
}  // namespace tavrin
