// The picture buffer, its copies to the screen, the palette and the fades.
#include <cstring>
#include <new>

#include "gfx/gfx.h"

uint8_t* PixlaneBuffer = nullptr;
const TickCounter NClock{};
bool (*NFadeCut)() = nullptr;

namespace {
uint8_t* NPoint = nullptr;  // the allocation the buffer is carved from
}

int NInitGraph() {
    if (!PixlaneBuffer) {
        NPoint = new (std::nothrow) uint8_t[kBufferBytes + kBufferMargin]();
        if (!NPoint) return -1;
        PixlaneBuffer = NPoint;
    }
    std::memset(PixlaneBuffer, 255, platform::kVideoBytes);
    platform::setGraphicsMode();
    return 0;
}

void NOffGraph() {
    delete[] NPoint;
    NPoint = nullptr;
    PixlaneBuffer = nullptr;
    platform::setTextMode();
}

void NRefreshArea(uint16_t first, uint16_t last) {
    if (last >= platform::kVideoBytes) last = platform::kVideoBytes - 1;  // scratch is never shown
    if (first > last) return;
    std::memcpy(platform::videoMemory() + first, PixlaneBuffer + first, last - first + 1u);
}

void NRefreshScreen() { NRefreshArea(0, 63999); }

void NRefreshWind(int x1, int y1, int x2, int y2) {
    if (x1 > x2 || y1 > y2) return;
    uint8_t* video = platform::videoMemory();
    for (int y = y1; y <= y2; ++y) {
        int at = y * platform::kWidth + x1;
        int n = x2 - x1 + 1;
        if (at < 0 || at + n > platform::kVideoBytes) continue;  // off the screen
        std::memcpy(video + at, PixlaneBuffer + at, n);
    }
}

void NRaster() {
    while (!(platform::inp(platform::kInputStatus) & platform::kRetraceBit)) {
    }
}

void NWritePalette(uint8_t index, uint8_t r, uint8_t g, uint8_t b) {
    platform::outp(platform::kDacWriteIndex, index);
    platform::outp(platform::kDacData, r);
    platform::outp(platform::kDacData, g);
    platform::outp(platform::kDacData, b);
}

void NReadPalette(uint8_t index, uint8_t* r, uint8_t* g, uint8_t* b) {
    platform::outp(platform::kDacReadIndex, index);
    *r = platform::inp(platform::kDacData);
    *g = platform::inp(platform::kDacData);
    *b = platform::inp(platform::kDacData);
}

void NSetPalette() {
    const uint8_t* pal = NFilePalette();
    if (!pal) return;
    platform::outp(platform::kDacWriteIndex, 0);
    for (int i = 0; i < 768; ++i) platform::outp(platform::kDacData, pal[i]);
}

void NBlackPalette() {
    platform::outp(platform::kDacWriteIndex, 0);
    for (int i = 0; i < 768; ++i) platform::outp(platform::kDacData, 0);
}

void NScalePalette(uint8_t level, uint8_t first, uint8_t last) {
    const uint8_t* pal = NFilePalette();
    if (!pal) return;
    // The entry count is taken in 8 bits, as the fades' chunks always fit.
    int components = static_cast<uint8_t>(last - first + 1) * 3;
    uint8_t* scratch = PixlaneBuffer + kScratch;
    for (int i = 0; i < components; ++i)
        scratch[i] = static_cast<uint8_t>((pal[(first * 3 + i) % 768] * level) >> 8);
    NRaster();
    platform::outp(platform::kDacWriteIndex, first);
    for (int i = 0; i < components; ++i) platform::outp(platform::kDacData, scratch[i]);
}

namespace {

// One fade level over first..last in chunks of 52 entries, so each chunk's writes follow
// directly on a retrace.
void scaleInChunks(int level, int first, int last) {
    for (int lo = first;; lo += 52) {
        if (lo + 51 < last) {
            NScalePalette(static_cast<uint8_t>(level), static_cast<uint8_t>(lo),
                          static_cast<uint8_t>(lo + 51));
        } else {
            NScalePalette(static_cast<uint8_t>(level), static_cast<uint8_t>(lo),
                          static_cast<uint8_t>(last));
            return;
        }
    }
}

// A fade takes up to three seconds: input during it jumps to the fade's last level, so the
// learner sees at once the screen the next key will act on.
bool cutShort() { return NFadeCut && NFadeCut(); }

}  // namespace

void NFadePaletteIn(uint8_t first, uint8_t last, int step) {
    if (step < 1) step = 1;
    const int top = 255 / step * step;  // the largest multiple of step below 256
    for (int level = 0; level < 256; level += step) {
        if (level < top && cutShort()) level = top;
        scaleInChunks(level, first, last);
    }
}

void NFadePaletteOut(uint8_t first, uint8_t last, int step) {
    if (step < 1) step = 1;
    const int bottom = 255 - 254 / step * step;  // the smallest positive 255 - k * step
    for (int level = 255; level > 0; level -= step) {
        if (level > bottom && cutShort()) level = bottom;
        scaleInChunks(level, first, last);
    }
}
