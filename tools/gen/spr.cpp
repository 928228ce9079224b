/*
 * Packs images into run-coded entries, joins entries and a palette into one file's bytes, and
 * replays an entry into a screen buffer. The encoder and plotEntry rely on the same rule, that a
 * skip counts from the end of the previous run, so they must change together.
 */
#include "spr.h"

#include <cstdio>
#include <stdexcept>

namespace gen {

namespace {

void put16(std::vector<uint8_t>& out, unsigned v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> encodePicture(const Image& img) {
    if (img.w > 320 || img.h > 200) throw std::runtime_error("picture larger than the screen");
    std::vector<uint8_t> out;
    put16(out, img.w);
    put16(out, img.h);
    unsigned offset = 0;  // relative to the drawing origin
    bool any = false;
    for (int y = 0; y < img.h; ++y) {
        int x = 0;
        while (x < img.w) {
            if (img.get(x, y) < 0) {
                ++x;
                continue;
            }
            // A run ends at a transparent pixel, the row's edge or 255 pixels, the most its count
            // byte holds. An opaque 300-pixel row becomes runs of 255 and 45, the second with skip
            // 0.
            int end = x;
            while (end < img.w && img.get(end, y) >= 0 && end - x < 255) ++end;
            unsigned at = unsigned(y) * 320 + x;
            put16(out, at - offset);
            out.push_back(static_cast<uint8_t>(end - x));
            for (int i = x; i < end; ++i) out.push_back(static_cast<uint8_t>(img.get(i, y)));
            offset = at + (end - x);
            any = true;
            x = end;
        }
    }
    if (!any) {
        put16(out, 1);
        out.push_back(0);
    }
    put16(out, kEndSkip);
    return out;
}

void SprFile::put(int n, const Image& img) {
    if (n < 1) throw std::runtime_error("picture numbers start at 1");
    while (static_cast<int>(pictures.size()) < n) pictures.push_back(encodePicture(Image()));
    pictures[n - 1] = encodePicture(img);
}

// The palette is entry 0 of the offset table. With two pictures n is 3, so the palette starts at 2
// + 4 * 3 = 14 and the first picture at 782.
std::vector<uint8_t> fileBytes(const std::array<uint8_t, 768>& palette, const SprFile& f) {
    size_t n = f.pictures.size() + 1;
    std::vector<uint8_t> out;
    put16(out, static_cast<unsigned>(n));
    uint32_t at = static_cast<uint32_t>(2 + 4 * n);
    put32(out, at);
    at += 768;
    for (const auto& p : f.pictures) {
        put32(out, at);
        at += static_cast<uint32_t>(p.size());
    }
    out.insert(out.end(), palette.begin(), palette.end());
    for (const auto& p : f.pictures) out.insert(out.end(), p.begin(), p.end());
    return out;
}

void plotEntry(std::vector<uint8_t>& buffer, int x, int y, const std::vector<uint8_t>& entry) {
    size_t i = 4;
    uint16_t offset = static_cast<uint16_t>(y * 320 + x);
    for (;;) {
        unsigned skip = entry[i] | (entry[i + 1] << 8);
        i += 2;
        // The sum must be tested before it is cut to 16 bits, or the end skip would merely wrap.
        // From offset 0 it would reach exactly 65,535 and go unnoticed.
        if (offset + skip > 0xFFFF) return;
        offset = static_cast<uint16_t>(offset + skip);
        unsigned count = entry[i++];
        for (unsigned k = 0; k < count; ++k) buffer[offset + k] = entry[i + k];
        i += count;
        offset = static_cast<uint16_t>(offset + count);
    }
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that it runs even after a short write; its failure counts too, since
    // buffered bytes may only be written then.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) throw std::runtime_error("cannot write " + path);
}

}  // namespace gen
