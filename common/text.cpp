/*
 * Converts between GBK bytes and UTF-8 text through iconv, and searches text without matching
 * inside a character. Both directions share one conversion loop and differ in the callback that
 * handles input iconv refuses.
 */
#include "common/text.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace tavrin {
namespace {

bool IsContinuationByte(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

struct IconvCloser {
  void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle OpenConverter(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  // iconv_open signals failure with -1, not null; mapped here so the handle never closes an
  // invalid descriptor.
  if (cd == reinterpret_cast<iconv_t>(-1)) return nullptr;
  return IconvHandle(cd);
}

// Converts `in` with iconv; at every sequence it cannot take, `on_bad` appends a
// stand-in and returns how many input bytes to skip.
template <typename OnBad>
std::string Convert(const char* to, const char* from, std::string_view in, OnBad on_bad) {
  std::string out;
  IconvHandle cd = OpenConverter(to, from);
  if (!cd) return out;
  char* src = const_cast<char*>(in.data());
  std::size_t src_left = in.size();
  char buffer[256];
  while (src_left > 0) {
    char* dst = buffer;
    std::size_t dst_left = sizeof buffer;
    const std::size_t r = iconv(static_cast<iconv_t>(cd.get()), &src, &src_left, &dst, &dst_left);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    if (r != static_cast<std::size_t>(-1)) continue;
    // The buffer is full, not the input bad: src already stands past what was converted, so the
    // next round resumes there.
    if (errno == E2BIG) continue;
    // The callback must return at least 1, or the loop would stay on the same byte.
    const std::size_t skip = std::min(src_left, on_bad(out, std::string_view(src, src_left)));
    src += skip;
    src_left -= skip;
  }
  return out;
}

// Counts the lead byte and the continuation bytes actually present: E4 B8 41 gives 2, leaving 41
// to be converted by itself.
std::size_t Utf8SequenceLength(std::string_view s) {
  const unsigned char lead = static_cast<unsigned char>(s[0]);
  std::size_t n = 1;
  if (lead >= 0xC0) n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  std::size_t i = 1;
  while (i < n && i < s.size() && IsContinuationByte(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

}  // namespace

long long FindTextPosition(std::string_view text, std::string_view keyword) {
  if (keyword.empty()) return -1;
  for (std::size_t at = text.find(keyword); at != std::string_view::npos;
       at = text.find(keyword, at + 1)) {
    // A keyword beginning with a continuation byte can hit mid-character; the search then resumes
    // one byte on.
    if (!IsContinuationByte(static_cast<unsigned char>(text[at]))) {
      return static_cast<long long>(at) + 1;
    }
  }
  return -1;
}

Text GbkToText(const Bytes& gbk) {
  const std::string_view in(reinterpret_cast<const char*>(gbk.data()), gbk.size());
  return Convert("UTF-8", "GBK", in, [](std::string& out, std::string_view) -> std::size_t {
    out += "\xEF\xBF\xBD";
    // One byte only, so a valid character right after the bad byte is still decoded.
    return 1;
  });
}

Bytes TextToGbk(std::string_view text) {
  const std::string gbk =
      Convert("GBK", "UTF-8", text, [](std::string& out, std::string_view rest) {
        out += '?';
        // Skips the whole character, so it leaves one '?' rather than one per byte.
        return Utf8SequenceLength(rest);
      });
  return Bytes(gbk.begin(), gbk.end());
}

}  // namespace tavrin
