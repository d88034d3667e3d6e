#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/command_run.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

testing::CommandRun DumpUnits(const Text& folder, const Text& arguments) {
  return testing::RunCommand("cd '" + folder + "' && " TAVRIN_DUMP_UNITS " " + arguments +
                             " 2>/dev/null");
}

std::string ReadGolden(const char* name) {
  std::ifstream in(std::string(TAVRIN_GOLDEN_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DumpUnits, PrintsEveryUnitAfterEachDropAsTheGoldenFileSays) {
  testing::TempDir dir;
  dir.Write("lanqi.bin", BytesFromHex("0F 00 00 10 00 00"));
  const testing::CommandRun run =
      DumpUnits(dir.path(), "--desktop '" + dir.path() + "' -- lanqi.bin 'no\\such\tfile'");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, ReadGolden("dump_units_small.txt"));
}

TEST(DumpUnits, RejectsAWrongCall) {
  testing::TempDir dir;
  EXPECT_EQ(DumpUnits(dir.path(), "").exit_code, 2);
  EXPECT_EQ(DumpUnits(dir.path(), "--desktop").exit_code, 2);
  EXPECT_EQ(DumpUnits(dir.path(), "--colour x.bin").exit_code, 2);
  EXPECT_EQ(DumpUnits(dir.path(), "-- --desktop").exit_code, 0);  // a file named --desktop
}

}  // namespace
}  // namespace tavrin
