// write_samples, run as a newcomer would: every file it writes is read back by
// dump_units as its sample's scheme.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_run.h"
#include "support/family_samples.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

using testing::FamilySamples;
using testing::TempDir;

testing::CommandRun Shell(const Text& command) {
  return testing::RunCommand(command + " 2>&1");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The scheme text dump_units shows for each image it was given.
std::map<std::string, std::string> SchemeTexts(const std::string& dump) {
  std::map<std::string, std::string> schemes;
  std::string image;
  for (const std::string& line : Lines(dump)) {
    if (line.rfind("== ", 0) == 0) {
      image = line.substr(3);
    } else if (line.rfind("机型标签\t", 0) == 0) {
      schemes[image] = line.substr(line.rfind('\t') + 1);
    }
  }
  return schemes;
}

TEST(WriteSamples, EveryFileIdentifiesAsItsSample) {
  TempDir dir;
  const Text folder = dir.path() + "/new/samples";  // made by the tool
  const testing::CommandRun written = Shell(TAVRIN_WRITE_SAMPLES " '" + folder + "'");
  ASSERT_EQ(written.exit_code, 0) << written.out;
  std::vector<std::string> expected_lines;
  Text images;
  for (const auto& sample : FamilySamples()) {
    const Text path = folder + "/" + testing::SampleFileName(sample);
    expected_lines.push_back(path);
    images += " '" + path + "'";
    EXPECT_EQ(ReadWholeFile(path), sample.image) << path;
  }
  EXPECT_EQ(Lines(written.out), expected_lines);

  // The unpacking families save beside the images, not on the user's desktop.
  const testing::CommandRun dump =
      Shell("cd '" + dir.path() + "' && " TAVRIN_DUMP_UNITS " --desktop . --" + images);
  ASSERT_EQ(dump.exit_code, 0);
  const auto schemes = SchemeTexts(dump.out);
  for (const auto& sample : FamilySamples()) {
    const Text path = folder + "/" + testing::SampleFileName(sample);
    ASSERT_TRUE(schemes.count(path)) << path;
    EXPECT_EQ(schemes.at(path), sample.scheme_text) << sample.name;
  }
}

TEST(WriteSamples, SaysWhyAndFailsWhenItCannotWrite) {
  TempDir dir;
  const Text file = dir.Write("taken", Bytes{0x01});
  for (const Text& folder : {file, file + "/below"}) {
    const testing::CommandRun run = Shell(TAVRIN_WRITE_SAMPLES " '" + folder + "'");
    EXPECT_NE(run.exit_code, 0) << folder;
    EXPECT_NE(run.out.find("write_samples: cannot"), std::string::npos) << run.out;
  }
  EXPECT_NE(Shell(TAVRIN_WRITE_SAMPLES).exit_code, 0);
}

}  // namespace
}  // namespace tavrin
