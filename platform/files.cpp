#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Closes fd and gives errno back as it was before.
void closeKeepingErrno(int fd) {
    const int error = errno;
    ::close(fd);
    errno = error;
}

bool writeAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t done = ::write(fd, p, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        p += done;
        n -= static_cast<size_t>(done);
    }
    return true;
}

}  // namespace

ReadStatus readFile(const std::string& path, size_t limit, std::string& text) {
    text.clear();
    // O_NONBLOCK: opening a FIFO for reading would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return ReadStatus::missing;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        closeKeepingErrno(fd);
        return ReadStatus::failed;
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return ReadStatus::failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadStatus::notRegular;
    }
    // One byte past the limit tells a file that is too large, whatever its size said.
    text.reserve(static_cast<size_t>(st.st_size) < limit ? static_cast<size_t>(st.st_size) : limit);
    char chunk[65536];
    while (text.size() <= limit) {
        const size_t want = std::min(sizeof chunk, limit + 1 - text.size());
        const ssize_t got = ::read(fd, chunk, want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            closeKeepingErrno(fd);
            text.clear();
            return ReadStatus::failed;
        }
        if (got == 0) break;
        text.append(chunk, static_cast<size_t>(got));
    }
    ::close(fd);
    if (text.size() > limit) {
        text.resize(limit);
        return ReadStatus::tooLarge;
    }
    return ReadStatus::ok;
}

std::string readProblem(ReadStatus status, size_t limit) {
    switch (status) {
        case ReadStatus::ok:
            return "read";
        case ReadStatus::notRegular:
            return "not a regular file";
        case ReadStatus::tooLarge:
            return "larger than " + std::to_string(limit) + " bytes";
        case ReadStatus::missing:
        case ReadStatus::failed:
            break;
    }
    return std::strerror(errno);
}

bool replaceFile(const std::string& path, const std::string& data) {
    // The old file's permissions, else those a new file gets (mkstemp makes it 0600).
    mode_t mode;
    struct stat old;
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 0777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // The program reads its own files back: a umask that takes the owner's read or write
        // (the browser's file system reports 0777) must not make them unreadable.
        mode = (0666 & ~mask) | S_IRUSR | S_IWUSR;
    }
    // mkstemp creates the name with O_EXCL: a link or any file already there is never opened.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    // A file system without modes (a FAT stick) refuses this; the save is good all the same.
    (void)::fchmod(fd, mode);
    bool ok = writeAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    if (!ok) closeKeepingErrno(fd);
    ok = ok && ::close(fd) == 0;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
    }
    return ok;
}

bool FileLock::take(const std::string& lockPath) {
    release();
    const int fd =
        ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return true;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return !held;
    }
    fd_ = fd;
    return true;
}

void FileLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the file drops its lock
    fd_ = -1;
}

}  // namespace platform
