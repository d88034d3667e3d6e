// Writes the family sample images into a folder, one file each, to open in the window
// or to give to dump_units: write_samples FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/file_io.h"
#include "support/family_samples.h"

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '\0') {
    std::fputs("usage: write_samples FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "write_samples: cannot make the folder %s: %s\n", folder.c_str(),
                 error.message().c_str());
    return 1;
  }
  for (const tavrin::testing::FamilySample& sample : tavrin::testing::FamilySamples()) {
    const std::string path = (folder / tavrin::testing::SampleFileName(sample)).string();
    if (!tavrin::WriteWholeFile(path, sample.image)) {
      std::fprintf(stderr, "write_samples: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
