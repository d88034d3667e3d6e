// Preloaded into a program, this stands in for a system without iconv's GBK converters:
// no converter can be opened, as iconv_open reports for an unknown code set. The
// declaration is glibc's without its header, whose noexcept clause differs
// between compilers.
#include <errno.h>

extern "C" void* iconv_open(const char* /*to*/, const char* /*from*/) {
  errno = EINVAL;
  return reinterpret_cast<void*>(-1);
}
