#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/command_run.h"
#include "support/family_samples.h"
#include "support/temp_dir.h"

namespace tavrin {
namespace {

std::string ReadText(const Text& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(MissingGbkConverter, DumpUnitsSaysSoAndIdentifiesNothing) {
  testing::TempDir dir;
  dir.Write("fw.bin", testing::FamilySamples().front().image);
  // The preloaded library comes before the sanitizer runtime in the sanitized build;
  // the runtime's check of that order is off for this one child.
  const Text command = "cd '" + dir.path() +
                       "' && LD_PRELOAD='" TAVRIN_ICONV_OPEN_FAILS
                       "' ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" "
                       "timeout 60 " TAVRIN_DUMP_UNITS " fw.bin 2>errors.txt";
  const testing::CommandRun run = testing::RunCommand(command);
  ASSERT_NE(run.exit_code, -1);
  EXPECT_NE(run.exit_code, 0);
  EXPECT_NE(run.exit_code, 124) << "timed out";
  EXPECT_EQ(run.out, "");
  EXPECT_NE(ReadText(dir.path() + "/errors.txt").find("GBK conversion is unavailable"),
            std::string::npos)
      << ReadText(dir.path() + "/errors.txt");
}

}  // namespace
}  // namespace tavrin
