#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <new>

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

// Reads until end of file, also when the file grew or shrank since it was opened.
bool ReadAll(int fd, Bytes& data, std::size_t expected) {
  data.resize(expected);
  std::size_t filled = 0;
  for (;;) {
    if (filled == data.size()) {
      if (data.size() >= static_cast<std::size_t>(kLargestReadableFile)) return false;
      data.resize(data.size() + 65536);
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
  if (path.empty()) return false;
  std::ofstream out(std::filesystem::u8path(path), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  out.close();
  return static_cast<bool>(out);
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
