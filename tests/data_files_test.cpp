// The generated data files: every picture file the program loads and the font, checked with
// the program's own loaders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include "gfx/gfx.h"
#include "platform/headless/headless.h"
#include "textvga/textvga.h"

namespace fs = std::filesystem;
namespace hl = platform::headless;

namespace {

struct Rect {
    int x1, y1, x2, y2;
};
constexpr Rect kScreen = {0, 0, 319, 199};

// One picture as a screen draws it: where, inside which area, with which save area (0: drawn
// permanently), and whether it must cover its whole area.
struct Use {
    int n, x, y;
    Rect area;
    size_t saveArea = 0;
    bool fills = false;
};

struct FileUse {
    std::string name;
    std::vector<Use> pictures;
};

constexpr Rect square(int x, int y) { return {x, y, x + 22, y + 22}; }
void addPointer(FileUse& f, int n) { f.pictures.push_back({n, 100, 50, {100, 50, 108, 58}, 500}); }

void addPieces(FileUse& f) {
    for (int code = 2; code <= 13; ++code)
        for (auto [x, y] : {std::pair{134, 164}, std::pair{288, 10}})
            // Off the top row and left column, which the square shares with its neighbours.
            f.pictures.push_back({code, x, y, {x + 1, y + 1, x + 21, y + 21}, 230});
}

void addPressedIcons(FileUse& f) {
    const Rect icons[5] = {{5, 40, 48, 65}, {51, 40, 75, 65}, {80, 40, 104, 65},
                           {51, 11, 75, 36}, {80, 11, 104, 36}};
    for (int i = 0; i < 5; ++i)
        f.pictures.push_back({14 + i, icons[i].x1, icons[i].y1, icons[i], 1500, true});
}

std::vector<FileUse> allFiles() {
    std::vector<FileUse> files;
    FileUse menu{"_menu", {{1, 0, 0, kScreen}}};
    addPointer(menu, 2);
    files.push_back(menu);

    FileUse board{"_board", {{1, 0, 0, kScreen, 0, true}}};
    addPieces(board);
    addPressedIcons(board);
    addPointer(board, 20);
    files.push_back(board);

    FileUse l1{"_l1", {{3, 0, 0, kScreen, 0, true}}};
    for (int n = 5; n <= 8; ++n) l1.pictures.push_back({n, 156, 142, square(156, 142)});
    addPressedIcons(l1);
    addPointer(l1, 19);
    files.push_back(l1);

    FileUse nob{"_nob", {{1, 110, 0, {110, 0, 319, 199}, 0, true}}};
    addPointer(nob, 2);
    files.push_back(nob);

    FileUse nomi{"_nomi", {{4, 134, 10, {134, 10, 310, 186}, 0, true}}};
    addPressedIcons(nomi);
    addPointer(nomi, 19);
    files.push_back(nomi);

    FileUse ms{"_ms", {}};
    addPointer(ms, 20);
    files.push_back(ms);

    files.push_back({"_titolo", {{1, 0, 0, kScreen, 0, true}}});
    for (int i = 1; i <= 38; ++i)
        files.push_back({"_intr0" + std::to_string(i), {{1, 80, 84, {80, 84, 239, 199}, 20000}}});
    files.push_back({"_present", {{1, 0, 0, kScreen, 0, true}}});
    FileUse rot{"_rot", {}};
    for (int n = 1; n <= 16; ++n) rot.pictures.push_back({n, 0, 0, kScreen, 20000});
    files.push_back(rot);
    for (const char* name : {"_king", "_rook", "_bish", "_quen", "_knig", "_pawn"}) {
        FileUse f{name, {}};
        for (int n = 1; n <= 32; ++n) f.pictures.push_back({n, 120, 50, {120, 48, 319, 199}});
        for (auto [x, y] : {std::pair{3, 3}, std::pair{3, 153}, std::pair{273, 3},
                            std::pair{273, 153}})
            f.pictures.push_back({33, x, y, {x, y, x + 43, y + 43}});
        files.push_back(f);
    }
    files.push_back({"_cred", {{1, 0, 0, kScreen, 0, true}}});
    files.push_back({"_cord", {{1, 114, 0, {114, 0, 319, 199}, 0, true}}});
    return files;
}

std::string sprPath(const std::string& name) { return ".\\spr\\" + name + ".spr"; }

std::vector<uint8_t> readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DataFiles : public testing::Test {
protected:
    void SetUp() override {
        hl::start();
        ASSERT_EQ(NInitGraph(), 0);
    }
    void TearDown() override {
        NUnLoadGraph();
        NOffGraph();
    }
    // The pixels a picture covers when drawn at (x, y), as buffer offsets.
    std::vector<size_t> covered(int x, int y, int n) {
        std::fill(PixlaneBuffer, PixlaneBuffer + kBufferBytes + kBufferMargin, 0);
        NClrBlob(x, y, n, 1);
        std::vector<size_t> out;
        for (size_t i = 0; i < kBufferBytes + kBufferMargin; ++i)
            if (PixlaneBuffer[i]) out.push_back(i);
        return out;
    }
    // The picture drawn over a buffer of 0s.
    std::vector<uint8_t> drawn(int x, int y, int n) {
        std::fill(PixlaneBuffer, PixlaneBuffer + kBufferBytes, 0);
        NPlotBlob(x, y, n);
        return {PixlaneBuffer, PixlaneBuffer + 64000};
    }
};

// Every listed picture exists, draws inside its area and inside the picture, fits the save
// area of the screen that draws it as a sprite, and fills its area where it must.
TEST_F(DataFiles, EveryPictureLiesInsideTheAreaItIsDrawnIn) {
    for (const FileUse& f : allFiles()) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(NLoadGraph(sprPath(f.name).c_str()), 0);
        int maxN = 0;
        for (const Use& u : f.pictures) maxN = std::max(maxN, u.n);
        EXPECT_GT(NEntryCount(), maxN);
        for (const Use& u : f.pictures) {
            SCOPED_TRACE(testing::Message() << "picture " << u.n << " at " << u.x << "," << u.y);
            std::vector<size_t> px = covered(u.x, u.y, u.n);
            ASSERT_FALSE(px.empty());
            size_t outside = 0;
            for (size_t at : px) {
                int x = static_cast<int>(at % 320), y = static_cast<int>(at / 320);
                if (at >= 64000 || x < u.area.x1 || x > u.area.x2 || y < u.area.y1 ||
                    y > u.area.y2)
                    ++outside;
            }
            EXPECT_EQ(outside, 0u);
            if (u.fills) {
                EXPECT_EQ(px.size(), size_t(u.area.x2 - u.area.x1 + 1) * (u.area.y2 - u.area.y1 + 1));
            }
            // a save record holds 6 bytes and the pixels under the picture
            if (u.saveArea) {
                EXPECT_LE(px.size() + 6, u.saveArea);
            }
        }
        NUnLoadGraph();
    }
}

// The animations keep the save records of a frame and the four corner emblems in 20,000 bytes.
TEST_F(DataFiles, AnimationFramesAndEmblemsShareTheAnimationSaveArea) {
    for (const char* name : {"_king", "_rook", "_bish", "_quen", "_knig", "_pawn"}) {
        ASSERT_EQ(NLoadGraph(sprPath(name).c_str()), 0) << name;
        size_t emblem = covered(3, 3, 33).size() + 6;
        for (int n = 1; n <= 32; ++n) EXPECT_LE(4 * emblem + covered(120, 50, n).size() + 6, 20000u);
        NUnLoadGraph();
    }
    // the rotating board leaves the title line, written before it, alone
    ASSERT_EQ(NLoadGraph(sprPath("_rot").c_str()), 0);
    for (int n = 1; n <= 16; ++n)
        for (size_t at : covered(0, 0, n)) ASSERT_FALSE(at / 320 >= 34 && at / 320 <= 45) << n;
}

TEST_F(DataFiles, PictureEntriesHoldTheirBoxSizeAndEndWithTheEndMark) {
    // Our choice for the four bytes that drawing skips: the picture's width and height.
    ASSERT_EQ(NLoadGraph(sprPath("_board").c_str()), 0);
    auto entry = [](int n) {
        const uint8_t* e = NSpriteDef;
        size_t off = e[2 + 4 * n] | e[3 + 4 * n] << 8 | e[4 + 4 * n] << 16;
        return NSpriteDef + off;
    };
    const uint8_t* screen = entry(1);
    EXPECT_EQ(screen[0] | screen[1] << 8, 320);
    EXPECT_EQ(screen[2] | screen[3] << 8, 200);
    const uint8_t* piece = entry(8);
    EXPECT_EQ(piece[0] | piece[1] << 8, 22);
    EXPECT_EQ(piece[2] | piece[3] << 8, 22);
    // a picture drawn at the top-left corner ends like one drawn anywhere else
    std::vector<size_t> atOrigin = covered(0, 0, 8), moved = covered(1, 0, 8);
    ASSERT_EQ(atOrigin.size(), moved.size());
    for (size_t i = 0; i < atOrigin.size(); ++i) EXPECT_EQ(atOrigin[i] + 1, moved[i]);
}

// The same palette in every file: a background from one file faded in with another's palette.
TEST_F(DataFiles, EveryFileHoldsTheMasterPalette) {
    ASSERT_EQ(NLoadGraph(sprPath("_board").c_str()), 0);
    std::vector<uint8_t> master(NFilePalette(), NFilePalette() + 768);
    NUnLoadGraph();
    for (uint8_t v : master) EXPECT_LE(v, 63);
    for (const FileUse& f : allFiles()) {
        ASSERT_EQ(NLoadGraph(sprPath(f.name).c_str()), 0) << f.name;
        EXPECT_TRUE(std::equal(master.begin(), master.end(), NFilePalette())) << f.name;
        NUnLoadGraph();
    }
    // the buffer's first fill and the panel colour are black, the text colours are not
    for (int i : {0, 255}) EXPECT_EQ(master[3 * i] + master[3 * i + 1] + master[3 * i + 2], 0);
    for (int base : {0, 25, 49, 55, 60, 69, 76, 102, 150, 172, 204, 240})
        EXPECT_GT(master[3 * (base + 1)] + master[3 * (base + 1) + 1] + master[3 * (base + 1) + 2],
                  60)
            << base;
}

// The colours the program draws with by number are never part of the artwork, so marks,
// frames and text always show.
TEST_F(DataFiles, ArtworkKeepsOutOfTheProgramsColours) {
    const std::set<int> fixed = {1,   2,   5,   25,  26,  27,  49,  50,  51,  55,  56,  57,
                                 60,  61,  62,  69,  70,  71,  76,  77,  78,  102, 103, 104,
                                 105, 115, 150, 151, 152, 172, 173, 174, 204, 205, 206, 209,
                                 240, 241, 242, 255};
    for (const FileUse& f : allFiles()) {
        ASSERT_EQ(NLoadGraph(sprPath(f.name).c_str()), 0) << f.name;
        for (int n = 1; n < NEntryCount(); ++n) {
            std::vector<size_t> px = covered(0, 0, n);
            std::vector<uint8_t> pic = drawn(0, 0, n);
            for (size_t at : px)
                if (at < 64000 && fixed.count(pic[at])) {
                    ADD_FAILURE() << f.name << " picture " << n << " uses colour " << int(pic[at]);
                    break;
                }
        }
        NUnLoadGraph();
    }
}

// Squares are repainted from the lesson screen's board, so every board picture must match it.
TEST_F(DataFiles, EveryBoardPictureHasTheSameSquares) {
    ASSERT_EQ(NLoadGraph(sprPath("_board").c_str()), 0);
    std::vector<uint8_t> lesson = drawn(0, 0, 1);
    for (int y = 82; y <= 186; ++y)
        for (int x = 9; x <= 102; ++x) ASSERT_EQ(lesson[y * 320 + x], 0) << "panel " << x << "," << y;
    NUnLoadGraph();
    struct Other {
        const char* file;
        int n, x, y;
    };
    for (Other o : {Other{"_l1", 3, 0, 0}, Other{"_nob", 1, 110, 0}, Other{"_nomi", 4, 134, 10},
                    Other{"_cord", 1, 114, 0}}) {
        ASSERT_EQ(NLoadGraph(sprPath(o.file).c_str()), 0);
        std::vector<uint8_t> pic = drawn(o.x, o.y, o.n);
        int differ = 0;
        for (int y = 10; y <= 185; ++y)
            for (int x = 134; x <= 309; ++x) differ += pic[y * 320 + x] != lesson[y * 320 + x];
        if (std::string(o.file) == "_nomi")
            EXPECT_GT(differ, 64 * 6) << "the square names are written on it";
        else
            EXPECT_EQ(differ, 0) << o.file;
        NUnLoadGraph();
    }
}

TEST_F(DataFiles, PieceTwinsDifferOnlyInColour) {
    ASSERT_EQ(NLoadGraph(sprPath("_board").c_str()), 0);
    for (int white = 8; white <= 13; ++white) {
        std::vector<size_t> w = covered(134, 164, white), b = covered(134, 164, white - 6);
        EXPECT_EQ(w, b) << white;
        std::vector<uint8_t> wp = drawn(134, 164, white), bp = drawn(134, 164, white - 6);
        EXPECT_NE(wp, bp);
    }
    for (int a = 8; a <= 13; ++a)
        for (int b = a + 1; b <= 13; ++b) EXPECT_NE(covered(134, 164, a), covered(134, 164, b));
}

TEST(DataFont, LoadsWithTheProgramsLoaderAsAGlyphForEveryByteOfTheCharacterMap) {
    textgraf_init();
    std::string path = std::string(VELDARO_TEST_DATA) + "/font8.chv";
    ASSERT_EQ(loadtextfont(1, path.c_str(), 1), 0);
    const TextSlot& s = TextSlots[0];
    ASSERT_EQ(s.numchar, kMaxGlyphs);
    ASSERT_GT(kMaxGlyphs, 69);
    std::set<int> shades;
    for (int g = 0; g < kMaxGlyphs; ++g) {
        EXPECT_GE(s.prop8[g], 1) << g;
        EXPECT_LE(s.prop8[g], 8) << g;
        int ink = 0;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                uint8_t v = s.font8[r * 8 * kMaxGlyphs + 8 * g + c];
                shades.insert(v);
                if (v) {
                    ++ink;
                    // pixels past the glyph's width are never drawn; keep none there
                    EXPECT_LT(c, s.prop8[g]) << "glyph " << g;
                }
            }
        EXPECT_GT(ink, 0) << "glyph " << g;
    }
    EXPECT_EQ(shades, (std::set<int>{0, 1, 2}));
    // a proportional face: narrow i, wide W
    EXPECT_LT(s.prop8[36 + 'i' - 'a'], s.prop8[10 + 'W' - 'A']);
    donetext();
}

// The build's files are exactly what the generator makes again: no time, no machine in them.
TEST(DataGenerator, GeneratingAgainGivesTheSameBytes) {
    fs::path data = VELDARO_TEST_DATA;
    fs::path gen = data.parent_path() / "tools" / "gen" / "veldaro-gen";
    fs::path art = fs::path(VELDARO_TEST_FIXTURES).parent_path().parent_path() / "art";
    if (!fs::exists(gen)) GTEST_SKIP() << "generator not built at " << gen;
    fs::path again = fs::temp_directory_path() / ("veldaro-gen-again-" + std::to_string(getpid()));
    std::string cmd = gen.string() + " --art " + art.string() + " --out " + again.string();
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(again)) {
        if (!e.is_regular_file()) continue;
        fs::path rel = fs::relative(e.path(), again);
        EXPECT_EQ(readAll(e.path()), readAll(data / rel)) << rel;
        ++files;
    }
    EXPECT_EQ(files, 1 + 1 + 17 + 38);  // font, window icon, pictures, intro frames
    fs::remove_all(again);
}

// The desktop icon: drawn again it is the same bytes, a compressed RGBA PNG of each size with a
// corner all but transparent.
TEST(DataGenerator, TheIconIsDrawnTheSameAtEverySize) {
    fs::path data = VELDARO_TEST_DATA;
    fs::path gen = data.parent_path() / "tools" / "gen" / "veldaro-gen";
    fs::path art = fs::path(VELDARO_TEST_FIXTURES).parent_path().parent_path() / "art";
    if (!fs::exists(gen)) GTEST_SKIP() << "generator not built at " << gen;
    fs::path again = fs::temp_directory_path() / ("veldaro-icon-again-" + std::to_string(getpid()));
    std::string cmd = gen.string() + " --art " + art.string() + " --icons " + again.string();
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const fs::path rel = fs::path(std::to_string(size) + "x" + std::to_string(size)) / "apps" /
                             "veldaro.png";
        SCOPED_TRACE(rel.string());
        const std::vector<uint8_t> png = readAll(again / rel);
        EXPECT_EQ(png, readAll(data.parent_path() / "icons" / rel));
        ASSERT_GT(png.size(), 33u);
        auto be32 = [&](size_t at) {
            return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 |
                   uint32_t(png[at + 2]) << 8 | png[at + 3];
        };
        EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
        EXPECT_EQ(be32(16), uint32_t(size));
        EXPECT_EQ(be32(20), uint32_t(size));
        EXPECT_EQ(png[25], 6);  // RGBA
        // The one IDAT chunk right after IHDR inflates to one filter byte and the pixels a
        // row; the first pixel is the corner, all but transparent.
        ASSERT_EQ(std::string(png.begin() + 37, png.begin() + 41), "IDAT");
        const uint32_t packed = be32(33);
        ASSERT_LE(41 + packed, png.size());
        std::vector<uint8_t> raw(size_t(size) * (size * 4 + 1) + 1);
        uLongf n = raw.size();
        ASSERT_EQ(uncompress(raw.data(), &n, png.data() + 41, packed), Z_OK);
        EXPECT_EQ(n, size_t(size) * (size * 4 + 1));
        EXPECT_LT(raw[1 + 3], 32);
        if (size == 256) {
            EXPECT_LT(png.size(), n / 10);  // compressed, not stored
        }
    }
    fs::remove_all(again);
}

// The build's opening book is the one its source in art/ compiles to.
TEST(DataGenerator, TheOpeningBookIsCompiledFromItsSource) {
    fs::path data = VELDARO_TEST_DATA;
    fs::path gen = data.parent_path() / "tools" / "gen" / "veldaro-gen";
    fs::path source =
        fs::path(VELDARO_TEST_FIXTURES).parent_path().parent_path() / "art" / "openings.book";
    if (!fs::exists(gen)) GTEST_SKIP() << "generator not built at " << gen;
    fs::path again = fs::temp_directory_path() / ("veldaro-book-again-" + std::to_string(getpid()));
    std::string cmd = gen.string() + " --book " + source.string() + " --out " + again.string();
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::vector<uint8_t> book = readAll(again / "OPENING.LIB");
    EXPECT_EQ(book, readAll(data / "OPENING.LIB"));
    EXPECT_GT(book.size(), 1000u);
    EXPECT_LE(book.size(), 32000u);
    fs::remove_all(again);
}

}  // namespace
