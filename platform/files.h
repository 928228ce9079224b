// Reading and writing the program's files safely, whatever is found at their names: a reader
// never blocks on a FIFO nor reads a device or a huge file into memory, and a writer replaces a
// file in one step without ever following a link an attacker left in its way.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// How much each kind of file may hold: far more than any good file of the kind, little enough
// to sit in memory.
constexpr size_t kPictureFileLimit = 4 << 20;  // a picture file (.spr), 4 MiB
constexpr size_t kFontFileLimit = 64 << 10;    // font8.chv, 64 KiB
constexpr size_t kSavedGameLimit = 64 << 10;   // CHESS.SAV, 64 KiB
constexpr size_t kProgressLimit = 1 << 20;     // the progress file, 1 MiB
constexpr size_t kGamesLimit = 16 << 20;       // games.pgn, some tens of thousands of games
// The opening book is read up to its array (32,000 bytes); the rest of a longer file is not
// part of it.

enum class ReadStatus {
    ok,
    missing,     // it cannot be opened (errno says why)
    notRegular,  // a FIFO, a device, a socket: nothing the program reads
    tooLarge,    // more than the limit (the text then holds its first limit bytes)
    failed,      // opened but not read (a directory, an I/O error; errno says why)
};

// Reads the regular file at path into text, at most limit bytes. The file is opened without
// blocking and checked before a byte is read.
ReadStatus readFile(const std::string& path, size_t limit, std::string& text);
// A few words for a failed read, for a message: the system's own for missing and failed.
std::string readProblem(ReadStatus status, size_t limit);

// Replaces the file at path with data: written to a new file of a unique name in the same
// directory (created there, never opened through a link), with the mode of the file it
// replaces, flushed to the disk and then renamed over path. False when any step fails (errno
// says why): path is then as it was and no temporary file is left.
bool replaceFile(const std::string& path, const std::string& data);

// An advisory lock held while the object lives, on a lock file of its own beside the file it
// guards, so that two copies of the program never write the same file.
class FileLock {
  public:
    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { release(); }
    // Takes the lock of lockPath (created when missing). False only when another process
    // holds it; a lock file that cannot be made locks nothing (the writes then fail on their
    // own).
    bool take(const std::string& lockPath);
    void release();

  private:
    int fd_ = -1;
};

}  // namespace platform
