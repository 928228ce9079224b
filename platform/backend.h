// What a backend sees of the emulated machine, and what it must provide. Only platform/ code
// includes this header.
#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "platform/platform.h"

namespace platform {

struct Machine {
    bool graphics = false;
    std::array<uint8_t, kVideoBytes> video{};
    std::array<uint8_t, 768> dac{};
    int dacWrite = 0, dacRead = 0;  // component positions: entry * 3 + component
    bool videoChanged = false;      // video memory or DAC written since the last present

    bool mousePresent = true;
    int mouseX = 160, mouseY = 100, mouseButtons = 0;
    int presses[2] = {0, 0}, releases[2] = {0, 0};
    int pressX[2] = {0, 0}, pressY[2] = {0, 0}, releaseX[2] = {0, 0}, releaseY[2] = {0, 0};

    std::deque<int> keys;  // BIOS codes; an extended key is two entries, 0 and the scan code

    void press(int button);
    void release(int button);
    void pushKey(int code);
    void pushExtended(int scan);
};

Machine& machine();

class Backend {
public:
    virtual ~Backend() = default;
    virtual void setMode(bool graphics) = 0;
    // Microseconds on this backend's clock (real or virtual), from an arbitrary origin.
    virtual uint64_t now() = 0;
    // The program polled and found nothing new: deliver input, show the picture if it changed,
    // and wait at most maxMicros (less when input arrives).
    virtual void idle(uint64_t maxMicros) = 0;
    // Deliver pending input without waiting.
    virtual void pump() = 0;
    // An idle wait ends when input arrives (a window's event queue): a program that watches
    // nothing but input may then wait long; otherwise its polls wait a few milliseconds at most.
    virtual bool wakesOnInput() const { return false; }
    // The program reads the clock for its own timing (the engine's thinking time).
    virtual void clockRead() {}
    virtual void sleep(uint64_t micros) = 0;
    [[noreturn]] virtual void terminate(int status) = 0;
    virtual void textDrawn(int, int, const char*, int, int) {}
    // Every write to a port, for tests that follow the DAC.
    virtual void portWritten(uint16_t, uint8_t) {}
    // A learner's file was written (the browser then keeps it in its storage).
    virtual void userFileSaved() {}
    // The learner chose the language (the browser's page then speaks it).
    virtual void languageChosen(int) {}
    // A sound cue to play (platform/cues.h synthesises them).
    virtual void playCue(Cue) {}
    // Wall-clock time of day and calendar time as this backend defines them.
    virtual int64_t calendarTime() = 0;
    virtual uint64_t microsSinceMidnight() = 0;
};

// Installs the backend the program runs on (the caller keeps it alive) and resets the machine.
void install(Backend* backend);
Backend& backend();

}  // namespace platform
