// Writes the learner's input as a replay script for veldaro-replay, waits included, so that a
// reported session can be played again exactly: keys as "key" / "ctrl" / "alt" / "shift"
// lines, the mouse as "move" / "press" / "release" at the pointer's hot spot, a "wait" before
// every event that came later than the one before. A mark (F12 in the window) writes a "shot"
// and a "hash" line, with the hash the window showed then as a comment beside them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

class Recorder {
  public:
    ~Recorder();
    // Starts a new script at path; false when it cannot be written (errno says why). A write
    // that fails later (a full disk) is said once on standard error and ends the recording.
    bool open(const std::string& path);
    bool active() const { return file_ != nullptr; }
    // The moment the waits count from: when the program's screen first appears.
    void start(uint64_t micros);

    // The codes one key press queued (a character, or 0 and a scan code).
    void key(const std::vector<int>& codes, uint64_t micros);
    // The mouse driver's position (the pointer's corner), and the left button.
    void move(int x, int y, uint64_t micros);
    void button(bool down, int x, int y, uint64_t micros);
    void mark(uint64_t micros);
    // The program's end; closes the script.
    void end(int status);

  private:
    void line(const std::string& text, uint64_t micros);
    void written();

    std::string path_;
    std::FILE* file_ = nullptr;
    bool started_ = false;
    uint64_t last_ = 0;
    int x_ = -1, y_ = -1;
    int marks_ = 0;
};

}  // namespace platform
