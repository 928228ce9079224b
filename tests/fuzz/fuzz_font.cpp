// A font file loaded into a slot and text drawn with it all over the buffer, up to its last
// row and past the right edge.
#include "fuzz_common.h"
#include "gfx/gfx.h"
#include "textvga/textvga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::machine();
    if (NInitGraph() != 0) return 0;
    textgraf_init();
    std::string path = fuzz::asFile(data, size, ".chv");
    for (int prop : {1, 0}) {
        if (loadtextfont(1, path.c_str(), prop) != 0) continue;
        settextcolorvga(1, 1, 0);
        static const char* const lines[] = {
            "Exer. 3 of 10", "abcdefghijklmnopqrstuvwxyz ?/.',!\xB0;:-()+\xE9\xFC", "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ",
            "\x01\x7F\xFF unknown bytes"};
        static const int corners[][2] = {{0, 0}, {9, 82}, {300, 150}, {310, 192}, {319, 199}};
        for (const char* s : lines)
            for (const auto& c : corners) _textvga(1, c[0], c[1], s);
        donetext();
    }
    NOffGraph();
    return 0;
}
