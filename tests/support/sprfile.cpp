/*
 * Turns pictures into run streams, joins streams and a palette into one file image in memory, and
 * writes such bytes to disk. Each step hands on plain bytes, so a test can alter them in between.
 */
#include "support/sprfile.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace testsupport {

Pic solid(int w, int h, int color) { return Pic{w, h, std::vector<int>(w * h, color)}; }

std::vector<uint8_t> runStream(const Pic& pic, uint16_t endSkip) {
    std::vector<uint8_t> s;
    int offset = 0;
    auto put16 = [&s](int v) {
        s.push_back(v & 0xFF);
        s.push_back((v >> 8) & 0xFF);
    };
    for (int y = 0; y < pic.h; ++y) {
        for (int x = 0; x < pic.w;) {
            if (pic.px[y * pic.w + x] < 0) {
                ++x;
                continue;
            }
            // A run's length is one byte, so 300 opaque pixels become runs of 255 and 45, the
            // second with skip 0.
            int start = x;
            while (x < pic.w && pic.px[y * pic.w + x] >= 0 && x - start < 255) ++x;
            // The skip counts from the end of the previous run: in a solid 2 x 2 picture the
            // second row's is 320 - 2 = 318.
            put16(y * 320 + start - offset);
            s.push_back(static_cast<uint8_t>(x - start));
            for (int i = start; i < x; ++i) s.push_back(static_cast<uint8_t>(pic.px[y * pic.w + i]));
            offset = y * 320 + x;
        }
    }
    put16(endSkip);
    return s;
}

std::vector<uint8_t> sprFile(const std::array<uint8_t, 768>& palette,
                             const std::vector<std::vector<uint8_t>>& streams) {
    uint16_t n = static_cast<uint16_t>(streams.size() + 1);
    std::vector<uint8_t> f(2 + 4 * n);
    f[0] = n & 0xFF;
    f[1] = n >> 8;
    // Stores the current file size as entry i, low byte first, so it must run before its data is
    // appended. With two streams the palette starts at 2 + 4 * 3 = 14 and the first stream's block
    // at 782.
    auto entry = [&f](int i) {
        uint32_t at = static_cast<uint32_t>(f.size());
        for (int k = 0; k < 4; ++k) f[2 + 4 * i + k] = (at >> (8 * k)) & 0xFF;
    };
    entry(0);
    f.insert(f.end(), palette.begin(), palette.end());
    for (size_t i = 0; i < streams.size(); ++i) {
        entry(static_cast<int>(i + 1));
        f.insert(f.end(), {0, 0, 0, 0});
        f.insert(f.end(), streams[i].begin(), streams[i].end());
    }
    return f;
}

std::string writeTemp(const std::string& name, const std::vector<uint8_t>& bytes) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("veldaro-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::path p = dir / name;
    std::FILE* f = std::fopen(p.c_str(), "wb");
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return p.string();
}

}  // namespace testsupport
