// The whole program path of the two unpacking branches, through dump_units: where the
// files land, that crafted streams stay within a 1 GiB address space, and what a
// header declaring far more than its stream holds costs in resident memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "identify/unpack_lzma_application.h"
#include "support/command_run.h"
#include "support/family_samples.h"
#include "support/lzma_streams.h"
#include "support/temp_dir.h"
#include "support/test_images.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using testing::MakeImage;
using testing::TempDir;

// Unit texts by image, then by unit name.
using Dump = std::map<std::string, std::map<std::string, std::string>>;

// Keeps the first and last column of each unit line, filed under the latest "== " header. The tool
// escapes tabs inside texts, so the last raw tab is where the text begins, and an empty text is
// kept as "". If an image is run twice, the later texts replace the earlier ones.
Dump Parse(const std::string& out) {
  Dump dump;
  std::string image;
  std::istringstream stream(out);
  for (std::string line; std::getline(stream, line);) {
    if (line.rfind("== ", 0) == 0) {
      image = line.substr(3);
      continue;
    }
    const std::size_t name_end = line.find('\t');
    dump[image][line.substr(0, name_end)] = line.substr(line.rfind('\t') + 1);
  }
  return dump;
}

// AddressSanitizer reserves terabytes of address space for its shadow memory, so a
// sanitized dump_units is held to 1 GiB of resident memory by the sanitizer itself.
#ifdef TAVRIN_SANITIZED
constexpr const char* kMemoryBound = "export ASAN_OPTIONS=\"$ASAN_OPTIONS:hard_rss_limit_mb=1024\"";
#else
// The shell counts this limit in KiB: 1048576 * 1024 bytes is 1 GiB.
constexpr const char* kMemoryBound = "ulimit -v 1048576";
#endif

// Runs dump_units in `folder`, limited to 1 GiB, with `environment` (NAME=value
// words) added to its own and through `runner` if given; exit code and units.
std::pair<int, Dump> RunDumpUnits(const Text& folder, const Text& arguments,
                                  const Text& environment = "", const Text& runner = "") {
  const Text command = Text(kMemoryBound) + " && cd '" + folder + "' && env " + environment + " " +
                       runner + " " TAVRIN_DUMP_UNITS " " + arguments + " 2>/dev/null";
  const testing::CommandRun run = testing::RunCommand(command);
  return {run.exit_code, Parse(run.out)};
}

// One MiB leaves room behind the application marker at 0x40001 for the packed stream. The byte at
// 0x18 picks the branch.
Bytes HuayaImage(std::uint8_t scheme_byte) {
  return MakeImage(0x100000, {{1, BytesFromHex("3F 01 00 10")}, {0x18, {scheme_byte}}});
}
constexpr std::uint8_t kYSeries = 0x5F;
constexpr std::uint8_t kZhuoyi = 0xB2;

TEST(UnpackThroughDumpUnits, BothBranchesSaveWhereTheyShould) {
  TempDir dir;
  fs::create_directory(dir.path() + "/work");
  fs::create_directory(dir.path() + "/desk");
  const Bytes y_application = MakeImage(0x5000, {{0x493D, {0xF6}}});
  const Bytes z_application = MakeImage(0x98000, {{0x97DB5, {0x07}}});
  dir.Write("work/y.bin", testing::WithPackedApplication(HuayaImage(kYSeries), y_application));
  dir.Write("work/z.bin", testing::WithPackedApplication(HuayaImage(kZhuoyi), z_application));
  // The desktop is given relative to the work folder. Keeping the two apart shows which branch
  // saves where: y.bin's application on the desktop, z.bin's in the current folder.
  auto [code, dump] = RunDumpUnits(dir.path() + "/work", "--desktop ../desk -- y.bin z.bin");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(dump["y.bin"]["生产厂家标签"], "华亚通达通刷文件");
  EXPECT_EQ(dump["y.bin"]["机器型号标签"], "通达华亚20100730版小板通刷文件");
  EXPECT_EQ(dump["z.bin"]["生产厂家标签"], "华亚山寨机卓异专用文件");
  EXPECT_EQ(dump["z.bin"]["高频头框"], "5810");
  EXPECT_EQ(ReadWholeFile(dir.path() + "/desk/华亚解压APP.bin"), y_application);
  EXPECT_EQ(ReadWholeFile(dir.path() + "/work/临时华亚解压APP.bin"), z_application);
  // The exact set also shows that the second application left no copy on the desktop.
  EXPECT_EQ(testing::EntryNames(dir.path() + "/desk"), std::set<std::string>{"华亚解压APP.bin"});
}

// Where the Y-series application lands when dump_units takes the desktop from the
// account: HOME and its XDG config are the test's own, so the host's cannot leak in.
struct AccountDesktop {
  const char* name;
  void (*prepare)(const Text& home);
  const char* arguments;  // before the image
  const char* saved_in;   // below the test folder; nullptr for no save at all
};

void PrintTo(const AccountDesktop& c, std::ostream* os) {
  *os << c.name;
}

void MakeFolder(const Text& path) {
  fs::create_directories(path);
}
void NameDesktopInUserDirs(const Text& home, const char* name) {
  MakeFolder(home + "/.config");
  const Text line = Text("XDG_DESKTOP_DIR=\"$HOME/") + name + "\"\n";
  WriteWholeFile(home + "/.config/user-dirs.dirs", Bytes(line.begin(), line.end()));
}

class AccountDesktopTest : public ::testing::TestWithParam<AccountDesktop> {};

TEST_P(AccountDesktopTest, SavesTheApplicationThereOrInTheCurrentFolder) {
  const AccountDesktop& c = GetParam();
  const auto sample =
      std::find_if(testing::FamilySamples().begin(), testing::FamilySamples().end(),
                   [](const testing::FamilySample& s) { return s.family == Family::HuayaYSeries; });
  ASSERT_NE(sample, testing::FamilySamples().end());
  TempDir dir;
  const Text home = dir.path() + "/home";
  MakeFolder(home);
  MakeFolder(dir.path() + "/work");
  c.prepare(home);
  dir.Write("work/y.bin", sample->image);
  auto [code, dump] =
      RunDumpUnits(dir.path() + "/work", Text(c.arguments) + " -- y.bin",
                   "-u XDG_DESKTOP_DIR HOME='" + home + "' XDG_CONFIG_HOME='" + home + "/.config'");
  EXPECT_EQ(code, 0);
  std::map<std::string, std::string>& units = dump["y.bin"];
  EXPECT_EQ(units["生产厂家标签"], "华亚通达通刷文件");
  EXPECT_EQ(units["高频头框"], c.saved_in ? "M88TS2020" : "");
  EXPECT_EQ(units["机器型号标签"], c.saved_in ? "通达华亚20100730版小板通刷文件" : "");
  const std::string saved_name = "华亚解压APP.bin";
  std::set<std::string> in_work = {"y.bin"};
  if (c.saved_in != nullptr) {
    const Text folder = dir.path() + "/" + c.saved_in;
    EXPECT_EQ(ReadWholeFile(folder + "/" + saved_name), sample->application) << folder;
    if (Text(c.saved_in) == "work") in_work.insert(saved_name);
  }
  EXPECT_EQ(testing::EntryNames(dir.path() + "/work"), in_work);
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, AccountDesktopTest,
    ::testing::Values(
        AccountDesktop{"NoDesktopFolder", [](const Text&) {}, "", "work"},
        AccountDesktop{"DesktopFolder", [](const Text& h) { MakeFolder(h + "/Desktop"); }, "",
                       "home/Desktop"},
        AccountDesktop{"DesktopIsAFile",
                       [](const Text& h) { WriteWholeFile(h + "/Desktop", Bytes{0x01}); }, "",
                       "work"},
        AccountDesktop{"DesktopIsALinkToAFolder",
                       [](const Text& h) {
                         MakeFolder(h + "/real");
                         fs::create_directory_symlink("real", h + "/Desktop");
                       },
                       "", "home/real"},
        AccountDesktop{"DesktopIsALinkToNothing",
                       [](const Text& h) { fs::create_directory_symlink("gone", h + "/Desktop"); },
                       "", "work"},
        // The folder the user dirs name is the one that must exist, not ~/Desktop.
        AccountDesktop{"UserDirsNameAMissingFolder",
                       [](const Text& h) {
                         MakeFolder(h + "/Desktop");
                         NameDesktopInUserDirs(h, "桌面");
                       },
                       "", "work"},
        AccountDesktop{"UserDirsNameAFolder",
                       [](const Text& h) {
                         MakeFolder(h + "/桌面");
                         NameDesktopInUserDirs(h, "桌面");
                       },
                       "", "home/桌面"},
        // A desktop given by hand is taken as given, even one that is not there.
        AccountDesktop{"GivenDesktopIsMissing", [](const Text&) {}, "--desktop ../missing",
                       nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnpackThroughDumpUnits, CraftedStreamsStayWithinOneGigabyte) {
  TempDir dir;
  const Bytes application = MakeImage(0x5000, {{0x493D, {0x10}}});
  Bytes huge_dictionary = testing::PackWithKnownSize(application);
  // Bytes 1 to 4 of the header hold the dictionary size, here raised to 0xFFFFFFFF, while the data
  // still needs only the small dictionary it was packed with.
  std::fill_n(huge_dictionary.begin() + 1, 4, 0xFF);
  // Zeros pack so tightly that content 4096 bytes over the bound still fits into the image as a
  // stream.
  Bytes bomb = testing::PackWithEndMarker(Bytes(kLargestUnpackedApplication + 4096, 0x00));
  std::fill_n(bomb.begin() + 1, 4, 0xFF);
  Bytes bomb_of_declared_size = bomb;
  std::fill_n(bomb_of_declared_size.begin() + 5, 8, 0xFF);
  // The size field is little-endian at bytes 5 to 12. All 0xFF would mean unknown, so a lowest
  // byte of 0xFE declares a size of 2^64 - 2.
  bomb_of_declared_size[5] = 0xFE;
  const auto write = [&](const char* name, const Bytes& stream) {
    dir.Write(name,
              testing::WithPackedStream(HuayaImage(kYSeries), testing::kApplicationMarker, stream));
  };
  write("dictionary.bin", huge_dictionary);
  write("bomb.bin", bomb);
  write("declared.bin", bomb_of_declared_size);
  // dictionary.bin runs first and last, so its entry in the dump comes from the final run, after
  // both oversized streams.
  auto [code, dump] = RunDumpUnits(
      dir.path(), "--desktop . -- dictionary.bin bomb.bin declared.bin dictionary.bin");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(dump["dictionary.bin"]["高频头框"], "LW37");
  for (const char* name : {"bomb.bin", "declared.bin"}) {
    // Looking up a missing image gives "" too, so this text proves that the image was dumped
    // before the empty tuner is checked. That tuner also shows that LW37 from the first image
    // didn't linger.
    EXPECT_EQ(dump[name]["生产厂家标签"], "华亚通达通刷文件") << name;
    EXPECT_EQ(dump[name]["高频头框"], "") << name;
  }
  // The last image run was the clean one again.
  EXPECT_EQ(ReadWholeFile(dir.path() + "/华亚解压APP.bin"), application);
}

// A 16 KiB stream whose header declares 256 MiB (a damaged or crafted image): the
// program unpacks what the stream holds without reserving what the header claims.
// The peak of the whole run, measured by peak_resident. AddressSanitizer's shadow and
// allocator only add to it, so the bound holds for the sanitized build too (some 17 MiB
// plain and 25 MiB sanitized here, where reserving the declared size gave 73 MiB plain).
constexpr long kDeclaredSizePeakKib = 40 * 1024;

TEST(UnpackThroughDumpUnits, DeclaredSizeFarPastTheStreamIsNotReserved) {
  TempDir dir;
  Bytes application = testing::FirmwareLikeBytes(44 * 1024);
  application[0x493C] = 0x10;
  Bytes stream = testing::PackWithKnownSize(application);
  ASSERT_GT(stream.size(), 12u * 1024);
  ASSERT_LT(stream.size(), 20u * 1024);
  const std::uint64_t declared = std::uint64_t{256} << 20;
  for (int i = 0; i < 8; ++i) stream[5 + i] = static_cast<std::uint8_t>(declared >> (8 * i));
  dir.Write("declared.bin",
            testing::WithPackedStream(HuayaImage(kYSeries), testing::kApplicationMarker, stream));
  const Text peak_file = dir.path() + "/peak";
  auto [code, dump] = RunDumpUnits(dir.path(), "--desktop . -- declared.bin", "",
                                   Text(TAVRIN_PEAK_RESIDENT " '") + peak_file + "'");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(dump["declared.bin"]["高频头框"], "LW37");
  // The stream lacks the bytes the header promises: the decoder goes on a little into
  // the padding after the application, as with any truncated stream.
  const Bytes saved = ReadWholeFile(dir.path() + "/华亚解压APP.bin");
  ASSERT_GE(saved.size(), application.size());
  EXPECT_TRUE(std::equal(application.begin(), application.end(), saved.begin()));
  const Bytes peak_text = ReadWholeFile(peak_file);
  const long peak_kib = std::atol(Text(peak_text.begin(), peak_text.end()).c_str());
  EXPECT_GT(peak_kib, 0);
  EXPECT_LT(peak_kib, kDeclaredSizePeakKib) << "peak resident " << peak_kib << " KiB";
}

}  // namespace
}  // namespace tavrin
