/*
 * Decodes a whole .lzma stream with liblzma into a buffer sized by the caller.
 */
#include "bare_decode.h"

#include <lzma.h>

#include <cstdint>

namespace tavrin {

Bytes BareDecode(const Bytes& stream, std::size_t size) {
  lzma_stream decoder = LZMA_STREAM_INIT;
  Bytes out(size);
  if (lzma_alone_decoder(&decoder, UINT64_MAX) != LZMA_OK) return {};
  decoder.next_in = stream.data();
  decoder.avail_in = stream.size();
  decoder.next_out = out.data();
  decoder.avail_out = out.size();
  // Stops at the stream's end, on an error, or when no progress is possible.
  while (lzma_code(&decoder, LZMA_FINISH) == LZMA_OK) {
  }
  out.resize(decoder.total_out);
  lzma_end(&decoder);
  return out;
}

}  // namespace tavrin
