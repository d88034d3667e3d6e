#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <string>

namespace tavrin {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

bool HasDriveLetter(const Text& path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Reads until end of file, also when the file grew or shrank since it was opened. The
// buffer is sized for what the file held when opened; only a file that grew since then
// makes it grow, so the usual read copies nothing twice.
bool ReadAll(int fd, Bytes& data, std::size_t expected) {
  data.resize(expected);
  std::size_t filled = 0;
  for (;;) {
    if (filled == data.size()) {
      std::uint8_t more[65536];
      const ssize_t got = ::read(fd, more, sizeof more);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return false;
      if (got == 0) break;
      if (data.size() + static_cast<std::size_t>(got) >
          static_cast<std::size_t>(kLargestReadableFile)) {
        return false;
      }
      data.insert(data.end(), more, more + got);
      filled = data.size();
      continue;
    }
    const ssize_t got = ::read(fd, data.data() + filled, data.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  data.resize(filled);
  return true;
}

bool WriteAll(int fd, const Bytes& data) {
  std::size_t written = 0;
  while (written < data.size()) {
    const ssize_t put = ::write(fd, data.data() + written, data.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    written += static_cast<std::size_t>(put);
  }
  return true;
}

// Gives the fresh file what truncating `replaced` in place would have kept: its owner
// and group as far as this user may set them, then its permission bits. The set-id
// and sticky bits are not carried over to content they were never granted for.
bool KeepAttributes(int fd, const struct stat& replaced) {
  if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
    [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid);
  }
  return ::fchmod(fd, replaced.st_mode & 0777) == 0;
}

// A file of a new name in `folder` holding `data`, or nothing when it cannot be made;
// it never replaces anything. With `replaced` it starts private and then takes that
// file's attributes, so its content is never open to more users than the old one was.
std::optional<std::string> WriteFreshFile(int folder, const Bytes& data,
                                          const std::optional<struct stat>& replaced) {
  constexpr int kAttempts = 16;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    char name[48];
    std::snprintf(name, sizeof name, ".tavrin-save-%d-%llx", static_cast<int>(::getpid()),
                  static_cast<unsigned long long>(tick) + static_cast<unsigned long long>(attempt));
    const int fd = ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                            replaced ? 0600 : 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return std::nullopt;
    const bool written = (!replaced || KeepAttributes(fd, *replaced)) && WriteAll(fd, data);
    if (::close(fd) == 0 && written) return std::string(name);
    ::unlinkat(folder, name, 0);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

Bytes ReadWholeFile(const Text& path) {
  if (path.empty()) return {};
  // Opening a device or a FIFO can act on its own (rewind a tape, release a writer),
  // so only a regular file is opened at all.
  struct stat looked {};
  if (::stat(path.c_str(), &looked) != 0 || !S_ISREG(looked.st_mode)) return {};
  if (looked.st_size > kLargestReadableFile) return {};
  // Non-blocking, so that a FIFO swapped in since the look cannot wait for a writer.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) return {};
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  if (info.st_dev != looked.st_dev || info.st_ino != looked.st_ino) return {};
  if (info.st_size > kLargestReadableFile) return {};
  try {
    Bytes data;
    if (!ReadAll(file.get(), data, static_cast<std::size_t>(info.st_size))) return {};
    return data;
  } catch (const std::bad_alloc&) {
    return {};
  }
}

bool WriteWholeFile(const Text& path, const Bytes& data) {
  const std::filesystem::path target = std::filesystem::u8path(path);
  if (!target.has_filename()) return false;
  // Every step names the file relative to one open folder, so a folder swapped on the
  // way cannot make the look, the fresh file and the rename concern different places.
  const std::filesystem::path parent = target.parent_path();
  FileDescriptor folder(
      ::open(parent.empty() ? "." : parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return false;
  const std::string name = target.filename();
  // The name itself is looked at, never what a link there points to: a link is replaced
  // as it stands. A regular file is replaced only where it could have been truncated.
  std::optional<struct stat> replaced;
  struct stat standing {};
  if (::fstatat(folder.get(), name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISDIR(standing.st_mode)) return false;
    if (S_ISREG(standing.st_mode)) {
      if (::faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
        return false;
      }
      replaced = standing;
    }
  } else if (errno != ENOENT) {
    return false;
  }
  const std::optional<std::string> fresh = WriteFreshFile(folder.get(), data, replaced);
  if (!fresh) return false;
  if (::renameat(folder.get(), fresh->c_str(), folder.get(), name.c_str()) != 0) {
    ::unlinkat(folder.get(), fresh->c_str(), 0);
    return false;
  }
  return true;
}

bool CreateFolder(const Text& path) {
  if (path.empty() || HasDriveLetter(path)) return false;
  std::error_code error;
  return std::filesystem::create_directory(std::filesystem::u8path(path), error);
}

bool SetCurrentFolder(const Text& path) {
  if (path.empty()) return false;
  std::error_code error;
  std::filesystem::current_path(std::filesystem::u8path(path), error);
  return !error;
}

}  // namespace tavrin
