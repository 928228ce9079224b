// Picture files, the three ways of drawing their pictures, fills and saved windows.
//
// A picture is a run stream laid out for the 320-pixel rows of the buffer: records of a 16-bit
// skip, an 8-bit count and count pixels, ending at the first skip that would carry the offset
// past 65,535, or after the first run that reaches past it. Every read stays inside the loaded file and every write inside the buffer and
// its margin, whatever the file holds.
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "platform/files.h"

uint8_t* NSpriteDef = nullptr;
int16_t MSi = -1;
void (*NPictureMissing)(const char* path) = nullptr;

namespace {

size_t fileLength = 0;
std::string loadedPath;  // the current file's DOS path
// The entry table as pointers into the loaded file.
std::vector<const uint8_t*> entries;

const uint8_t* fileEnd() { return NSpriteDef + fileLength; }

uint32_t read32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

const uint8_t* stream(int n) {
    if (n < 1) return nullptr;
    if (n >= static_cast<int>(entries.size())) {
        // The loaded file lacks a picture the program draws: it is not the file it needs.
        if (NSpriteDef && NPictureMissing) NPictureMissing(loadedPath.c_str());
        return nullptr;
    }
    return entries[n] + 4;  // four bytes that drawing skips
}

// Walks a run stream from an origin and calls run(offset, pixels, count) for every run, up to
// its end mark or the end of the file.
template <class Run>
void walk(const uint8_t* s, uint16_t origin, Run run) {
    const uint8_t* end = fileEnd();
    uint16_t offset = origin;
    for (;;) {
        if (end - s < 2) return;
        uint32_t sum = uint32_t{offset} + (s[0] | (s[1] << 8));
        s += 2;
        if (sum > 0xFFFF) return;
        offset = static_cast<uint16_t>(sum);
        if (end - s < 1) return;
        uint8_t count = *s++;
        if (end - s < count) return;
        run(offset, s, count);
        s += count;
        // A run that reaches past 65,535 ends the picture (its tail lies in the margin): going on
        // from the top of the buffer would draw more than the same picture drawn at (0, 0), which
        // is what a sprite save record is sized for.
        if (uint32_t{offset} + count > 0xFFFF) return;
        offset = static_cast<uint16_t>(offset + count);
    }
}

uint16_t originOf(int x, int y) { return static_cast<uint16_t>(y * 320 + x); }

// Sprite save record: origin (2 bytes), picture number (2), number of saved bytes (4), then the
// covered bytes. It names the picture rather than pointing into the file, so it stays good when
// the same file is loaded again (a pop-up box lends the picture slot and gives it back).
constexpr size_t kRecordHeader = kSpriteRecHeader;

// A stream drawn at (0, 0) must reach its end mark inside the file. A run that wraps the offset
// past 65,535 ends the check: from there on its course depends on where it is drawn.
bool streamIsSound(const uint8_t* s) {
    const uint8_t* end = fileEnd();
    uint32_t offset = 0;
    for (;;) {
        if (end - s < 2) return false;
        offset += s[0] | (s[1] << 8);
        s += 2;
        if (offset > 0xFFFF) return true;
        if (end - s < 1 || end - s - 1 < *s) return false;
        offset += *s;
        s += 1 + *s;
        if (offset > 0xFFFF) return true;
    }
}

bool fileIsSound() {
    if (fileLength < 2) return false;
    size_t n = NSpriteDef[0] | (NSpriteDef[1] << 8);
    if (n < 1 || 2 + 4 * n > fileLength) return false;
    for (size_t i = 0; i < n; ++i) {
        uint32_t at = read32(NSpriteDef + 2 + 4 * i);
        size_t need = i == 0 ? 768 : 4;
        if (at > fileLength || fileLength - at < need) return false;
        if (i > 0 && !streamIsSound(NSpriteDef + at + 4)) return false;
    }
    return true;
}

int loadGraph(const char* path) {
    std::string file;
    switch (platform::readFile(platform::dataPath(path), platform::kPictureFileLimit, file)) {
        case platform::ReadStatus::ok:
            break;
        case platform::ReadStatus::failed:  // a directory, say
            return -3;
        default:  // missing, or no regular file of a picture file's size
            return -2;
    }
    NSpriteDef = new (std::nothrow) uint8_t[file.size() + 32]();
    if (!NSpriteDef) return -1;
    fileLength = file.size();
    std::memcpy(NSpriteDef, file.data(), fileLength);
    if (!fileIsSound()) {
        NUnLoadGraph();
        return -2;
    }
    N0RelocTable();
    loadedPath = path;
    return 0;
}

}  // namespace

int NLoadGraph(const char* path) {
    int status = loadGraph(path);
    if (status == -2 || status == -3) platform::dataFileFailed(path);
    return status;
}

void N0RelocTable() {
    entries.clear();
    if (!NSpriteDef) return;
    size_t n = NSpriteDef[0] | (NSpriteDef[1] << 8);
    for (size_t i = 0; i < n; ++i) entries.push_back(NSpriteDef + read32(NSpriteDef + 2 + 4 * i));
}

void NUnLoadGraph() {
    delete[] NSpriteDef;
    NSpriteDef = nullptr;
    fileLength = 0;
    entries.clear();
}

const char* NFilePath() { return NSpriteDef ? loadedPath.c_str() : ""; }

int NEntryCount() { return static_cast<int>(entries.size()); }

const uint8_t* NFilePalette() { return entries.empty() ? nullptr : entries[0]; }

void NPlotBlob(int x, int y, int n) {
    const uint8_t* s = stream(n);
    if (!s) return;
    walk(s, originOf(x, y), [](uint16_t at, const uint8_t* px, int count) {
        std::memcpy(PixlaneBuffer + at, px, count);
    });
}

void NClrBlob(int x, int y, int n, uint8_t color) {
    const uint8_t* s = stream(n);
    if (!s) return;
    walk(s, originOf(x, y), [color](uint16_t at, const uint8_t*, int count) {
        std::memset(PixlaneBuffer + at, color, count);
    });
}

size_t NSpriteRecLen(int n) {
    size_t len = kRecordHeader;
    if (const uint8_t* s = stream(n))
        walk(s, 0, [&len](uint16_t, const uint8_t*, int count) { len += count; });
    return len;
}

uint8_t* NPlotSprite(int x, int y, int n, uint8_t* save) {
    const uint8_t* s = stream(n);
    uint16_t origin = originOf(x, y);
    int16_t picture = static_cast<int16_t>(n);
    uint8_t* out = save + kRecordHeader;
    if (s) {
        walk(s, origin, [&out](uint16_t at, const uint8_t*, int count) {
            std::memcpy(out, PixlaneBuffer + at, count);
            out += count;
        });
        walk(s, origin, [](uint16_t at, const uint8_t* px, int count) {
            std::memcpy(PixlaneBuffer + at, px, count);
        });
    }
    uint32_t saved = static_cast<uint32_t>(out - save - kRecordHeader);
    std::memcpy(save, &origin, 2);
    std::memcpy(save + 2, &picture, 2);
    std::memcpy(save + 4, &saved, 4);
    return out;
}

void NClrSprite(const uint8_t* save) {
    uint16_t origin;
    int16_t picture;
    uint32_t saved;
    std::memcpy(&origin, save, 2);
    std::memcpy(&picture, save + 2, 2);
    std::memcpy(&saved, save + 4, 4);
    const uint8_t* s = stream(picture);
    if (!s) return;
    const uint8_t* in = save + kRecordHeader;
    walk(s, origin, [&in, &saved](uint16_t at, const uint8_t*, int count) {
        uint32_t n = std::min<uint32_t>(count, saved);  // never more than the record holds
        std::memcpy(PixlaneBuffer + at, in, n);
        in += n;
        saved -= n;
    });
}

void NFillArea(uint16_t first, uint16_t last, uint8_t color) {
    if (first > last) return;
    std::memset(PixlaneBuffer + first, color, last - first + 1u);
}

namespace {

// The rectangle's rows as buffer offsets and a width that stays inside the buffer's margin.
template <class Row>
void rows(int x1, int y1, int x2, int y2, Row row) {
    if (x1 > x2 || y1 > y2) return;
    int width = x2 - x1 + 1;
    if (width > 320) width = 320;
    for (int y = y1; y <= y2; ++y) row(originOf(x1, y), width);
}

}  // namespace

void NFillWind(int x1, int y1, int x2, int y2, uint8_t color) {
    rows(x1, y1, x2, y2, [color](uint16_t at, int w) { std::memset(PixlaneBuffer + at, color, w); });
}

uint16_t NSaveLen(int x1, int y1, int x2, int y2) {
    return static_cast<uint16_t>((y2 - y1 + 1) * (x2 - x1 + 1) + 8);
}

uint8_t* NSaveWind(int x1, int y1, int x2, int y2, uint8_t* save) {
    const int16_t corners[4] = {static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                                static_cast<int16_t>(x2), static_cast<int16_t>(y2)};
    std::memcpy(save, corners, 8);
    uint8_t* out = save + 8;
    rows(x1, y1, x2, y2, [&out](uint16_t at, int w) {
        std::memcpy(out, PixlaneBuffer + at, w);
        out += w;
    });
    return out;
}

void NBackWind(const uint8_t* save) {
    int16_t c[4];
    std::memcpy(c, save, 8);
    const uint8_t* in = save + 8;
    rows(c[0], c[1], c[2], c[3], [&in](uint16_t at, int w) {
        std::memcpy(PixlaneBuffer + at, in, w);
        in += w;
    });
}
