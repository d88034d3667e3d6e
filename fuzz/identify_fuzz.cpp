// Any file may be dropped on the window: the identification must neither crash nor
// hang on whatever bytes it gets.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "identify/identify_firmware.h"
#include "platform/headless_platform.h"
#include "window/window_description.h"

namespace {

// Writes nothing anywhere, so that fuzzing leaves no files behind.
class SandboxPlatform : public tavrin::HeadlessPlatform {
 public:
  bool WriteWholeFile(const tavrin::Text&, const tavrin::Bytes&) override { return true; }
  bool CreateFolder(const tavrin::Text&) override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SandboxPlatform platform;
  static tavrin::AppContext context(tavrin::CreateUnitModel(), platform);
  // An input that begins A5 is spread over a firmware-sized image: the first half of
  // the rest at its start, the second half over the parameter blocks near 0x1FF00,
  // so that the family branches see fuzzed values too.
  tavrin::Bytes& image = context.loaded_file_data;
  if (size > 2 && data[0] == 0xA5) {
    image.assign(0x200000 - (data[1] & 3), 0xFF);
    const std::size_t half = (size - 2) / 2;
    std::copy(data + 2, data + 2 + half, image.begin());
    std::copy(data + 2 + half, data + size, image.begin() + 0x1FF00);
  } else {
    image.assign(data, data + size);
  }
  tavrin::IdentifyFirmware(context);
  return 0;
}
