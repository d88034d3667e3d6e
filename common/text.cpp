#include "common/text.h"

#include <iconv.h>

#include <algorithm>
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

// Length of the well-formed UTF-8 character at the start of `s` (no overlong forms,
// no surrogates, nothing past U+10FFFF), or 0 when none starts there.
std::size_t WellFormedUtf8Length(std::string_view s) {
  const auto at = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = at(0);
  if (lead < 0x80) return 1;
  std::size_t n = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < n || at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < n; ++i) {
    if (!IsContinuationByte(at(i))) return 0;
  }
  return n;
}

bool IsWellFormedUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = WellFormedUtf8Length(s.substr(i));
    if (n == 0) return false;
    i += n;
  }
  return true;
}

bool IsAscii(char c) {
  return static_cast<unsigned char>(c) < 0x80;
}

// End of the GBK run that starts at `from`: non-ASCII bytes, where a lead byte takes
// its trail byte along even when that one is ASCII.
std::size_t GbkRunEnd(std::string_view s, std::size_t from) {
  std::size_t i = from;
  while (i < s.size() && !IsAscii(s[i])) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    const bool pair = lead >= 0x81 && lead <= 0xFE && i + 1 < s.size() &&
                      static_cast<unsigned char>(s[i + 1]) >= 0x40 && s[i + 1] != '\x7F';
    i += pair ? 2 : 1;
  }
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

Text FileNameToText(std::string_view name) {
  Text out;
  std::size_t i = 0;
  while (i < name.size()) {
    if (IsAscii(name[i])) {
      out += name[i++];
      continue;
    }
    std::size_t end = i;
    while (end < name.size() && !IsAscii(name[end])) ++end;
    // A run is read whole one way or the other: GBK pairs can look like UTF-8 by
    // chance, and a name is written by one system.
    if (IsWellFormedUtf8(name.substr(i, end - i))) {
      out.append(name.substr(i, end - i));
    } else {
      end = GbkRunEnd(name, i);
      const auto* run = reinterpret_cast<const unsigned char*>(name.data() + i);
      out += GbkToText(Bytes(run, run + (end - i)));
    }
    i = end;
  }
  return out;
}

bool GbkConversionAvailable() {
  return OpenConverter("UTF-8", "GBK") != nullptr && OpenConverter("GBK", "UTF-8") != nullptr;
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
