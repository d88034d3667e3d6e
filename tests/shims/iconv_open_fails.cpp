// Preloaded into a program, this stands in for a system without iconv's GBK converters:
// no converter can be opened, as iconv_open reports for an unknown code set.
#include <errno.h>
#include <iconv.h>

extern "C" iconv_t iconv_open(const char* /*to*/, const char* /*from*/) noexcept {
  errno = EINVAL;
  return reinterpret_cast<iconv_t>(-1);
}
