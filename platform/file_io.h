#pragma once

#include "common/bytes.h"
#include "common/text.h"

namespace tavrin {

// Files larger than this are no firmware image; reading them would only stall the
// window, so they read as unreadable.
inline constexpr long long kLargestReadableFile = 512LL * 1024 * 1024;

// The whole of a regular file, opened for reading while others may still read it.
// Anything else (a folder, a FIFO, a device, a missing or unreadable file, the empty
// path, a file too large) gives an empty buffer, at once; only a path that names a
// regular file is ever opened.
Bytes ReadWholeFile(const Text& path);

// Replaces the file with `data`: the content goes to a new file in the same folder,
// which then takes the name, so a failed save leaves the old file (or link) as it was
// and a link at the name is replaced, not written through. A replaced file keeps its
// permission bits (and its owner and group where this user may set them). False when
// the file cannot be made (the empty path, a missing or read-only folder, a folder of
// that name) or when a file at the name may not be written by this user; that file is
// then left untouched.
bool WriteWholeFile(const Text& path, const Bytes& data);

// Creates one folder level. A path with a drive letter names no folder on this
// system: nothing is created and the result is false.
bool CreateFolder(const Text& path);

bool SetCurrentFolder(const Text& path);

}  // namespace tavrin
