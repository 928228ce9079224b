// A picture file loaded, and each of its pictures drawn and cleared as a sprite and a blob at
// origins all over the buffer: no byte written past a save record or outside the buffer and its
// margin, and a sprite taken off leaves the buffer exactly as before.
#include <cstring>
#include <vector>

#include "fuzz_common.h"
#include "gfx/gfx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::machine();
    if (NInitGraph() != 0) return 0;
    std::string path = fuzz::asFile(data, size, ".spr");
    if (NLoadGraph(path.c_str()) == 0) {
        static const int origins[][2] = {{0, 0}, {1, 0}, {160, 100}, {319, 0}, {0, 185}, {319, 199}};
        const size_t whole = kBufferBytes + kBufferMargin;
        for (size_t i = 0; i < whole; ++i) PixlaneBuffer[i] = static_cast<uint8_t>(i * 13);
        const std::vector<uint8_t> before(PixlaneBuffer, PixlaneBuffer + whole);
        for (int n = 1; n < NEntryCount(); ++n) {
            const size_t len = NSpriteRecLen(n);
            for (const auto& o : origins) {
                std::vector<uint8_t> save(len);  // exact size: the sanitizer sees any overrun
                uint8_t* end = NPlotSprite(o[0], o[1], n, save.data());
                fuzz::require(end <= save.data() + len, "a sprite fits its save record");
                NClrSprite(save.data());
                fuzz::require(std::memcmp(before.data(), PixlaneBuffer, whole) == 0,
                              "a sprite taken off leaves the buffer as it was");
            }
        }
        for (int n = 1; n < NEntryCount(); ++n)
            for (const auto& o : origins) {
                NPlotBlob(o[0], o[1], n);
                NClrBlob(o[0], o[1], n, 7);
            }
        NUnLoadGraph();
    }
    NOffGraph();
    return 0;
}
