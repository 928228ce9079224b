// veldaro-gen: draws Veldaro's picture files and font, and compiles its opening book.
//
//   veldaro-gen [--art <art dir>] [--book <book source>] --out <data dir> [--sheets <dir>
//               [--menu <file>]]
//   veldaro-gen --art <art dir> --icons <dir>
//
// --art writes <data dir>/font8.chv, <data dir>/spr/*.spr and the window's icon
// <data dir>/veldaro.icon; with --sheets also contact sheets
// of every file and mock-ups of the screens as PNG files (the menu's entries from --menu, as
// veldaro-lessons --menu prints them). --book writes <data dir>/OPENING.LIB.
// --icons writes the desktop icon at every size into <dir>/<size>x<size>/apps/veldaro.png.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "art.h"
#include "book.h"
#include "icon.h"
#include "sheets.h"
#include "spr.h"

using namespace gen;

namespace {

// Pictures shared by the lesson files: pieces 2..13 and the pressed icons 14..18.
void putPieces(const Art& a, SprFile& f) {
    // The piece codes double as picture numbers, so a board square's code can be used to look up
    // its picture without a table.
    for (int code = 2; code <= 13; ++code) f.put(code, boardPiece(a, code));
}

// Icon i, an index into kButtons, becomes picture 14 + i, directly after the last piece at 13.
void putPressedIcons(const Art& a, SprFile& f) {
    for (int i = 0; i < 5; ++i) f.put(14 + i, pressedIcon(a, i));
}

// Each key is a file name without its extension; main adds the folder and ".spr". The references
// taken below stay valid while further files are added, because a std::map does not move its
// elements on insertion.
std::map<std::string, SprFile> buildFiles(const Art& a) {
    std::map<std::string, SprFile> files;
    // Side 1 letters the board A to H from the left and 8 to 1 from the top. The picture is built
    // once and stored in both _board and _l1.
    Image screenWhite = lessonScreenImage(a, 1);

    SprFile& menu = files["_menu"];
    menu.put(1, menuPicture(a));
    menu.put(2, pointer(a));

    SprFile& board = files["_board"];
    board.put(1, screenWhite);
    putPieces(a, board);
    putPressedIcons(a, board);
    board.put(20, pointer(a));

    SprFile& l1 = files["_l1"];
    l1.put(3, screenWhite);
    // The picture number is also the selector arrowPicture expects: 5 and 6 are heads, 7 and 8
    // shafts.
    for (int n = 5; n <= 8; ++n) l1.put(n, arrowPicture(a, n));
    putPressedIcons(a, l1);
    l1.put(19, pointer(a));

    // Side 0 draws the wooden frame without letters. The crop starts at column 110 and is 210
    // wide, so it drops the console and ends at the screen's right edge, 320.
    Image plain = lessonScreenImage(a, 0);
    files["_nob"].put(1, plain.crop(110, 0, 210, 200));
    files["_nob"].put(2, pointer(a));

    SprFile& nomi = files["_nomi"];
    nomi.put(4, namedBoard(a));
    putPressedIcons(a, nomi);
    nomi.put(19, pointer(a));

    files["_ms"].put(20, pointer(a));
    files["_titolo"].put(1, a.quantize(titleBackground(a), true));
    std::vector<Image> intro = introFrames(a);
    for (size_t i = 0; i < intro.size(); ++i)
        files["_intr0" + std::to_string(i + 1)].put(1, intro[i]);
    files["_present"].put(1, a.quantize(presentBackground(a), true));
    std::vector<Image> rot = rotatingBoard(a);
    // Picture numbers start at 1 while the vector starts at 0, hence the + 1 here and in the
    // lesson loop below.
    for (size_t i = 0; i < rot.size(); ++i) files["_rot"].put(static_cast<int>(i) + 1, rot[i]);

    const std::pair<const char*, Kind> lessons[6] = {
        {"_king", Kind::King},   {"_rook", Kind::Rook},   {"_bish", Kind::Bishop},
        {"_quen", Kind::Queen},  {"_knig", Kind::Knight}, {"_pawn", Kind::Pawn}};
    for (auto [name, kind] : lessons) {
        SprFile& f = files[name];
        std::vector<Image> frames = titleAnimation(a, kind);
        for (size_t i = 0; i < frames.size(); ++i) f.put(static_cast<int>(i) + 1, frames[i]);
        // The animation frames are numbered from 1 and the emblem sits at 33, so an animation
        // longer than 32 frames would run into the emblem's number.
        f.put(33, emblem(a, kind));
    }
    files["_cred"].put(1, creditsPicture(a));
    // Side 2 gives the board as seen from Black, H at the left and rank 1 at the top. Here 114 +
    // 206 again reaches column 320.
    files["_cord"].put(1, lessonScreenImage(a, 2).crop(114, 0, 206, 200));
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    std::string artDir, bookSource, outDir, sheetDir, iconDir, menuFile;
    // Arguments are read as pairs of option and value, so i + 1 must still be a valid index. When
    // an option is repeated, its last value wins.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string opt = argv[i];
        if (opt == "--art") artDir = argv[i + 1];
        else if (opt == "--book") bookSource = argv[i + 1];
        else if (opt == "--out") outDir = argv[i + 1];
        else if (opt == "--sheets") sheetDir = argv[i + 1];
        else if (opt == "--icons") iconDir = argv[i + 1];
        else if (opt == "--menu")
            menuFile = argv[i + 1];
    }
    // Icon mode stands alone: it needs --art and refuses --out and --book. Such mixtures fall
    // through to the usage text, because the next test also rejects a non-empty iconDir.
    if (!iconDir.empty() && !artDir.empty() && outDir.empty() && bookSource.empty()) {
        try {
            writeIcons(loadArt(artDir), iconDir);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "veldaro-gen: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    if ((artDir.empty() && bookSource.empty()) || outDir.empty() || !iconDir.empty()) {
        std::fprintf(stderr,
                     "usage: veldaro-gen [--art <dir>] [--book <file>] --out <dir> "
                     "[--sheets <dir> [--menu <file>]]\n"
                     "       veldaro-gen --art <dir> --icons <dir>\n");
        // Exit status 2 means wrong usage; a failure while reading or writing gives 1.
        return 2;
    }
    try {
        // The directories have to exist before the first writeFile into them; an existing
        // directory is not an error for create_directories.
        std::filesystem::create_directories(outDir);
        if (!artDir.empty()) {
            Art a = loadArt(artDir);
            std::filesystem::create_directories(outDir + "/spr");
            writeFile(outDir + "/font8.chv", fontBytes(a.font));
            writeFile(outDir + "/veldaro.icon", windowIconBytes(a));
            // The files are kept in a variable because writeSheets needs the same set after they
            // have been written.
            auto files = buildFiles(a);
            // Every file gets the same 6-bit palette, the one its pictures were quantized against.
            for (const auto& [name, f] : files)
                writeFile(outDir + "/spr/" + name + ".spr", fileBytes(a.pal.rgb, f));
            if (!sheetDir.empty()) writeSheets(a, files, sheetDir, menuFile);
        }
        // The book needs no art, so it can be built alone. When both are asked for it comes
        // second, and a bad book source leaves the picture files already written.
        if (!bookSource.empty()) {
            std::ifstream in(bookSource);
            if (!in) throw std::runtime_error("cannot read " + bookSource);
            const std::string name = std::filesystem::path(bookSource).filename().string();
            writeFile(outDir + "/OPENING.LIB", compileBook(readBook(in, name)));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veldaro-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
