/*
 * Turns timestamped input events into script lines. Each event passes through line, which puts any
 * wait before it, and then through written, which flushes it. A null file_ means no recording:
 * line and end then do nothing, so callers may go on reporting events after a write failure.
 */
#include "platform/record.h"

#include <cerrno>
#include <cinttypes>
#include <cstring>

#include "platform/keynames.h"
#include "platform/platform.h"

namespace platform {

namespace {

// The pointer's hot spot is 4 pixels right of and below the corner the driver reports.
std::string at(int x, int y) {
    return std::to_string(x + 4) + " " + std::to_string(y + 4);
}

}  // namespace

Recorder::~Recorder() {
    if (file_) std::fclose(file_);
}

bool Recorder::open(const std::string& path) {
    path_ = path;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return false;
    std::fprintf(file_, "# A session of Veldaro recorded in its window: play it again with\n");
    std::fprintf(file_, "# veldaro-replay FILE.\n");
    // Flushing the header here makes an unwritable disk fail the open itself; errno is kept
    // because fclose may change it.
    if (std::fflush(file_) != 0 || std::ferror(file_)) {
        const int error = errno;
        std::fclose(file_);
        file_ = nullptr;
        errno = error;
        return false;
    }
    return true;
}

void Recorder::written() {
    // Needs an open file_; on failure it leaves file_ null, which callers must expect.
    if (std::fflush(file_) == 0 && !std::ferror(file_)) return;
    // A full disk: said once, and nothing more is written.
    std::fprintf(stderr, "veldaro: cannot write %s (%s), the recording stops here\n", path_.c_str(),
                 std::strerror(errno));
    std::fclose(file_);
    file_ = nullptr;
}

void Recorder::start(uint64_t micros) {
    // Only the first call sets the origin, so line can call this for every event.
    if (started_) return;
    started_ = true;
    last_ = micros;
}

void Recorder::line(const std::string& text, uint64_t micros) {
    if (!file_) return;
    start(micros);
    // Whole milliseconds; the remainder carries over, so the waits add up to the session.
    if (uint64_t ms = micros > last_ ? (micros - last_) / 1000 : 0; ms > 0) {
        std::fprintf(file_, "wait %" PRIu64 "\n", ms);
        last_ += ms * 1000;
    }
    std::fprintf(file_, "%s\n", text.c_str());
    written();  // flushed: a session that ends in a crash keeps its input
}

void Recorder::key(const std::vector<int>& codes, uint64_t micros) {
    std::string text = keyLine(codes);
    if (text.empty()) {
        std::string c;
        for (int code : codes) c += " " + std::to_string(code);
        text = "# a key with no script name:" + c;
    }
    line(text, micros);
}

void Recorder::move(int x, int y, uint64_t micros) {
    if (x == x_ && y == y_) return;
    x_ = x;
    y_ = y;
    line("move " + at(x, y), micros);
}

void Recorder::button(bool down, int x, int y, uint64_t micros) {
    // Remembering the position here stops a following move to the same spot from being written
    // again.
    x_ = x;
    y_ = y;
    line((down ? "press " : "release ") + at(x, y), micros);
}

void Recorder::mark(uint64_t micros) {
    char hash[40];
    std::snprintf(hash, sizeof hash, "%016" PRIx64, screenHash());
    ++marks_;
    // All three lines share one timestamp, so a wait can only come before the first.
    line("# mark " + std::to_string(marks_) + ": the window showed hash " + hash, micros);
    line("shot mark" + std::to_string(marks_), micros);
    line("hash", micros);
}

void Recorder::end(int status) {
    if (!file_) return;
    std::fprintf(file_, "# the program ended with status %d\n", status);
    written();
    // written may already have closed the file, and a second fclose would be undefined.
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace platform
