/*
 * Refreshes the unpacked application from the loaded image, saves it, then picks identification
 * fields by one-byte probes.
 */
#include "identify/unpack_and_probe.h"

#include "identify/unpack_lzma_application.h"

namespace tavrin {

void UnpackAndProbe(AppContext& context, const Text& output_path,
                    std::span<const ApplicationProbe> probes) {
  context.unpacked_application = UnpackLzmaApplication(context.loaded_file_data);
  if (!context.platform.WriteWholeFile(output_path, context.unpacked_application)) return;
  for (const ApplicationProbe& probe : probes) {
    // After a failed unpacking the buffer is empty, so no probe matches and no field is written.
    if (FingerprintTest(context.unpacked_application, probe.position, Bytes{probe.byte})) {
      FixedIdentification(context.units, probe.writes);
      return;
    }
  }
}

}  // namespace tavrin
