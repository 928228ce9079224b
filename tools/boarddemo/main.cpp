// veldaro-boarddemo [output directory]: the lesson board on the headless machine, captured to
// PNG files at a few moments (the real lesson picture file from the build's data directory, or
// from VELDARO_DATA when it is set).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/testi.h"
#include "board/board.h"
#include "board/movement.h"
#include "gfx/gfx.h"
#include "input/mouse.h"
#include "platform/headless/headless.h"
#include "platform/png.h"
#include "textvga/textvga.h"

namespace hl = platform::headless;

namespace {

std::string outDir = ".";
int failures = 0;

void capture(const char* name) {
    std::string path = outDir + "/" + name;
    if (platform::captureScreen(path, 3)) {
        std::printf("%s\n", path.c_str());
    } else {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        ++failures;
    }
}

void scene() {
    if (int status = NInitGraph(); status != 0) myexit(static_cast<int16_t>(status));
    StartMouse();
    InitTextVga();
    InitDrawBoard();
    Lang = 1;

    // A lesson's start: its picture file, the lesson screen, the palette.
    MSi = 20;
    LoadGraphOrExit(".\\spr\\_board.spr");
    NPlotBlob(0, 0, 1);
    NSetPalette();
    ClearBoard();
    DrawStartBoard();
    capture("board-start.png");

    // The knight from G1 to F3, looked at halfway through its 22 frames.
    hl::wait(600);
    hl::checkpoint([] { capture("board-knight-gliding.png"); });
    MovePiece(6, 21);
    // A rook lift: the pawn A2-A4, the rook A1-A3 and across to D3.
    MovePiece(8, 24);
    MovePiece(0, 16);
    MovePiece(16, 19);

    // A mark on E4, the selection frame on F3 and the cursor on D3.
    MarkSquare(28);
    LightSq(21);
    HotSq(19);
    capture("board-moved-framed-marked.png");
    DHotSq(19);
    DLightSq();

    LightColonna(5);
    LightTraversa(6);
    capture("board-file-rank-frames.png");
    DelLightTraversa(6);
    DelLightColonna(5);  // takes the mark on E4 with it
    capture("board-frames-off.png");

    // The promotion chooser for a white pawn on D8, with the rook selected.
    hl::wait(100);
    hl::extended(platform::key::Right);
    hl::wait(100);
    hl::checkpoint([] { capture("board-promotion.png"); });
    hl::key(13);
    int16_t piece = SelPromotePawn(59);
    std::printf("promotion chose %d\n", piece);

    NoInitDrawBoard();
    NUMyLoadGraph();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) outDir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (!std::getenv("VELDARO_DATA")) setenv("VELDARO_DATA", VELDARO_BUILD_DATA, 1);
    hl::start(false);
    try {
        scene();
    } catch (const platform::Terminated& t) {
        std::fprintf(stderr, "the program ended with status %d\n", t.status);
        return 1;
    } catch (const hl::ScriptExhausted&) {
        std::fprintf(stderr, "the scene waited for input it was not given\n");
        return 1;
    }
    return failures ? 1 : 0;
}
