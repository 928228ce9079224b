/*
 * Assembles the whole PNG in memory and opens the file only at the end, so a failed compression
 * leaves no file behind. A capture passes from captureScreen to writePng, which turns palette
 * indices into RGB bytes, and on to writePngPixels, which packs the rows and wraps them in chunks.
 */
#include "platform/png.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

#include "platform/platform.h"

namespace platform {

namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// The length counts the data alone, while the CRC covers type and data, so start is taken after
// the length is written.
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, static_cast<uint32_t>(crc32(0, out.data() + start, out.size() - start)));
}

}  // namespace

bool writePngPixels(const std::string& path, int w, int h, const uint8_t* pixels, bool alpha) {
    const size_t row = static_cast<size_t>(w) * (alpha ? 4 : 3);
    std::vector<uint8_t> raw;
    raw.reserve(h * (row + 1));
    for (int y = 0; y < h; ++y) {
        // Every row carries this filter byte: a 640 x 400 RGB picture gives 400 * 1921 = 768,400
        // raw bytes.
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), pixels + y * row, pixels + (y + 1) * row);
    }
    uLongf packed = compressBound(raw.size());
    std::vector<uint8_t> z(packed);
    // packed goes in as the buffer's capacity and comes back as the bytes used, hence the resize
    // below.
    if (compress2(z.data(), &packed, raw.data(), raw.size(), Z_BEST_COMPRESSION) != Z_OK)
        return false;
    z.resize(packed);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, w);
    put32(ihdr, h);
    ihdr.insert(ihdr.end(), {8, static_cast<uint8_t>(alpha ? 6 : 2), 0, 0, 0});
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // fclose comes first, so the file is closed even after a short write, and a failure while
    // flushing still counts.
    return std::fclose(f) == 0 && ok;
}

bool writePng(const std::string& path, int w, int h, const uint8_t* indices,
              const uint8_t* palette, int scale) {
    const int W = w * scale, H = h * scale;
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Integer division repeats pixels: at scale 2, columns 4 and 5 both read source column
            // 2.
            const uint8_t* c = palette + 3 * indices[(y / scale) * w + x / scale];
            for (int k = 0; k < 3; ++k) rgb.push_back(dacTo8(c[k]));
        }
    return writePngPixels(path, W, H, rgb.data());
}

bool captureScreen(const std::string& path, int scale) {
    return writePng(path, kWidth, kHeight, videoContents(), dacPalette(), scale);
}

}  // namespace platform
