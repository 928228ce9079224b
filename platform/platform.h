// The machine the program believes it runs on: a 320 x 200 palette display with a DAC and a
// retrace bit, the BIOS tick counter, the mouse driver, the keyboard, the clocks, its files and
// the process exit. Everything above this header is plain program code; everything that talks
// to the operating system sits behind it, in one of two backends (sdl/ and headless/).
#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace platform {

// ---- Display -------------------------------------------------------------------------------

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr int kVideoBytes = kWidth * kHeight;

constexpr uint16_t kDacReadIndex = 0x3C7;
constexpr uint16_t kDacWriteIndex = 0x3C8;
constexpr uint16_t kDacData = 0x3C9;
constexpr uint16_t kInputStatus = 0x3DA;
constexpr uint8_t kRetraceBit = 0x08;

// Mode 13h (the picture) and mode 3 (text: the window goes and the terminal is ours again).
void setGraphicsMode();
void setTextMode();
bool inGraphicsMode();

// The 64,000 bytes of video memory, laid out like the picture buffer.
uint8_t* videoMemory();

// Port I/O for the DAC (3C7h, 3C8h, 3C9h, with auto-increment over the three 6-bit components)
// and the input status register (3DAh, bit 3 set at the start of every 70 Hz frame).
void outp(uint16_t port, uint8_t value);
uint8_t inp(uint16_t port);

// A 6-bit DAC component as the 8-bit intensity every picture of the program shows (the window,
// the browser's canvas and the PNG captures agree to the bit).
constexpr uint8_t dacTo8(uint8_t v) { return static_cast<uint8_t>(v * 255 / 63); }

// Video memory for reading only (captures and tests).
const uint8_t* videoContents();

// The DAC's 256 x (r, g, b) entries as they are now, for capture and tests.
const uint8_t* dacPalette();

// A 64-bit FNV-1a hash of video memory followed by the DAC: the picture as it is seen.
uint64_t screenHash();

// ---- Time ----------------------------------------------------------------------------------

// The BIOS tick counter at 0040:006C: unsigned 16 bits, 1193182 / 65536 ticks a second.
uint16_t biosTicks();
void delayMs(unsigned ms);

struct TimeOfDay {
    int hour, minute, second, hundredths;
};
TimeOfDay timeOfDay();
// Seconds since the epoch, the program's random seed.
int64_t calendarTime();
// The local date of calendarTime, for the dates the program writes into files.
struct CalendarDate {
    int year, month, day;
};
CalendarDate calendarDate();

// ---- Mouse driver (INT 33h) ----------------------------------------------------------------

// Function 0: reset. Returns true when a mouse is installed and its number of buttons.
bool mouseReset(int& buttons);
// Function 3: position in picture pixels and the button state (bit 0 left, bit 1 right).
void mouseStatus(int& x, int& y, int& buttons);
// Function 4: put the pointer at a picture pixel.
void mouseSetPosition(int x, int y);
// Functions 5 and 6: presses / releases of a button (0 left, 1 right) since the last query of
// the same kind, with the position of the last one; the count is cleared by the query.
int mousePressCount(int button, int& x, int& y);
int mouseReleaseCount(int button, int& x, int& y);

// ---- Keyboard ------------------------------------------------------------------------------

namespace key {
constexpr int Enter = 13, CtrlEnter = 10, Backspace = 8, CtrlBackspace = 127, Esc = 27;
// Scan codes that follow a 0.
constexpr int Up = 0x48, Down = 0x50, Left = 0x4B, Right = 0x4D, Insert = 0x52, Delete = 0x53,
              End = 0x4F, AltM = 0x32, AltS = 0x1F, CtrlLeft = 0x73, CtrlRight = 0x74, F1 = 0x3B, F2 = 0x3C,
              F5 = 0x3F, F7 = 0x41, F8 = 0x42;
}  // namespace key

// True when a key is waiting.
bool kbhit();
// The next key: a plain key as its character, an extended key as 0 and then its scan code.
// Waits when none is there.
int getch();

// ---- Files ---------------------------------------------------------------------------------

// A data file of the program (".\spr\_board.spr", "font8.chv", "OPENING.LIB") in the data
// directory: VELDARO_DATA when set, else "data" beside the executable, else
// "../share/veldaro" beside it. An absolute path is taken as it is.
std::string dataPath(const char* dosPath);
// A file of the learner's (the saved game): the DOS path in the current directory.
std::string userPath(const char* dosPath);
// The data directory in use.
const std::string& dataDirectory();
// A data file that could not be found or used: remembered for the line a fatal exit adds.
void dataFileFailed(const char* dosPath);
// That line: the file last failed and the data directories searched; empty when none failed.
std::string dataFailureNote();
// Called after a learner's file was written and closed, so a backend can keep it (the browser
// copies it to its storage).
void userFileSaved();

// Called once the learner has chosen the language (0 Italian .. 4 Spanish), so a backend can
// speak it too (the browser's page around the picture).
void languageChosen(int language);
// ---- Sound ---------------------------------------------------------------------------------

// The short cues the course gives; the platform synthesises them at start-up (no sample files).
enum class Cue { Right, Wrong, Move, Capture, Check, Mate, LessonEnd };
constexpr int kCueCount = 7;
// "right", "wrong", "move", "capture", "check", "mate", "lesson-end".
const char* cueName(Cue cue);
// Plays the cue, cutting short one that still plays. Without an audio device nothing is heard
// and nothing is said; the headless backend records it.
void playCue(Cue cue);

// ---- Process -------------------------------------------------------------------------------

// Ends the program with a status (the shell sees it modulo 256: -2 is 254). The headless
// backend throws platform::Terminated instead, so tests can see it.
[[noreturn]] void terminate(int status);

struct Terminated : std::runtime_error {
    explicit Terminated(int s)
        : std::runtime_error("the program ended with status " + std::to_string(s)), status(s) {}
    int status;
};

// Called by the text routine for every string it draws; the headless backend records them.
void textDrawn(int x, int y, const char* text, int color, int background);

}  // namespace platform
