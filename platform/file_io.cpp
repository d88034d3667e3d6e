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

// A file of a new name in `folder` (the current folder when empty) holding `data`,
// or nothing when it cannot be made; it never replaces anything.
std::optional<std::filesystem::path> WriteFreshFile(const std::filesystem::path& folder,
                                                    const Bytes& data) {
  constexpr int kAttempts = 16;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    char name[48];
    std::snprintf(name, sizeof name, ".tavrin-save-%d-%llx", static_cast<int>(::getpid()),
                  static_cast<unsigned long long>(tick) + static_cast<unsigned long long>(attempt));
    const std::filesystem::path fresh = folder / name;
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return std::nullopt;
    const bool written = WriteAll(fd, data);
    if (::close(fd) == 0 && written) return fresh;
    ::unlink(fresh.c_str());
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

Bytes ReadWholeFile(const Text& path) {
  if (path.empty()) return {};
  // Non-blocking, so that opening a FIFO cannot wait for a writer.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) return {};
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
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
  const std::optional<std::filesystem::path> fresh = WriteFreshFile(target.parent_path(), data);
  if (!fresh) return false;
  if (::rename(fresh->c_str(), target.c_str()) != 0) {
    ::unlink(fresh->c_str());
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
