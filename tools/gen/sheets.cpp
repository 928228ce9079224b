/*
 * Paints palette indexes into 320-pixel-wide buffers and writes them out as enlarged PNGs, after
 * first laying out each picture file on a contact sheet. A mock-up is layered in call order:
 * background, board, pieces, marks, boxes and text, each covering what lies beneath, and colours
 * are looked up only on saving. Saving leaves the buffer as it was, so several mock-ups go on
 * painting over an already saved screen to get the next one. Picture files are fetched by name
 * with at(), so a missing one throws and ends the run, leaving the PNGs written so far.
 */
#include "sheets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "png.h"

namespace gen {

namespace {

struct Screen {
    const Art& a;
    // plotEntry keeps a 16-bit offset, so a run can start as late as 65,535 and go on for 255
    // pixels; the extra 320 bytes hold that overhang. Only the first 64,000 bytes are the visible
    // screen.
    std::vector<uint8_t> buf = std::vector<uint8_t>(65536 + 320, 255);
    explicit Screen(const Art& art) : a(art) {}
    // Both corners are included and nothing is clipped, so callers must stay within 0 to 319 and 0
    // to 199.
    void fill(int x1, int y1, int x2, int y2, int c) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) buf[y * 320 + x] = static_cast<uint8_t>(c);
    }
    // Pictures are numbered from 1 and the index is unchecked, so n must lie between 1 and the
    // number of pictures in f.
    void plot(const SprFile& f, int n, int x, int y) { plotEntry(buf, x, y, f.pictures[n - 1]); }
    int text(int x, int y, const std::string& s, int base, int bk) {
        return a.font.drawText(buf, x, y, s, base, bk);
    }
    // Text rows are 8 pixels apart: row 1 starts at y 82 and row 12 at y 170.
    void line(int n, const std::string& s, int base = 69) { text(9, 74 + 8 * n, s, base, 0); }
    // Draws a two-pixel outline 23 pixels wide and high. Squares are 22 pixels apart, so its right
    // and bottom edges reach one pixel into the neighbouring squares.
    void frame(int x, int y, int c) {
        fill(x, y, x + 22, y + 1, c);
        fill(x, y + 21, x + 22, y + 22, c);
        fill(x, y, x + 1, y + 22, c);
        fill(x + 21, y, x + 22, y + 22, c);
    }
    void cross(int sq) {
        // Square 0 is at the bottom left and numbers run along the ranks. Square 28 is file 4,
        // rank 3 counted from 0, which gives x 222 and y 98.
        int x = 134 + 22 * (sq % 8), y = 164 - 22 * (sq / 8);
        fill(x + 11, y + 3, x + 12, y + 18, 102);
        fill(x + 3, y + 10, x + 18, y + 11, 102);
    }
    // The window x0, y0, w, h is in screen pixels and the PNG is scale times as large, 960 x 600
    // by default. Integer division repeats each pixel: at scale 3, output columns 3 to 5 all read
    // source column 1.
    void save(const std::string& path, int scale = 3, int x0 = 0, int y0 = 0, int w = 320,
              int h = 200) {
        std::vector<uint8_t> rgb;
        for (int y = 0; y < h * scale; ++y)
            for (int x = 0; x < w * scale; ++x) {
                Color c = a.c(buf[(y0 + y / scale) * 320 + x0 + x / scale]);
                rgb.insert(rgb.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b)});
            }
        writePng(path, w * scale, h * scale, rgb);
    }
};

int sqX(int sq) { return 134 + 22 * (sq % 8); }
int sqY(int sq) { return 164 - 22 * (sq / 8); }

// Picture numbers in _board for the starting position, from a1 to h8, with -1 for an empty square.
// White uses 8 to 13 for king, queen, bishop, knight, rook and pawn; the black piece of the same
// kind is 6 lower.
const int kStart[64] = {12, 11, 10, 9,  8,  10, 11, 12, 13, 13, 13, 13, 13, 13, 13, 13,
                        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                        7,  7,  7,  7,  7,  7,  7,  7,  6,  5,  4,  3,  2,  4,  5,  6};

// Every picture of a file on one sheet, each on a grey checker so transparency shows.
void contactSheet(const Art& a, const SprFile& f, const std::string& path, int scale) {
    // decode each picture into its own box
    std::vector<Image> pics;
    int cw = 1, ch = 1;
    for (const auto& e : f.pictures) {
        int w = e[0] | (e[1] << 8), h = e[2] | (e[3] << 8);
        // An empty box still becomes a 1 x 1 image, so it keeps its place and pics stays in step
        // with the file's numbering.
        Image img(std::max(w, 1), std::max(h, 1));
        // The picture is drawn over zeros here and over ones below, because a single background
        // would hide pixels of its own colour. A pixel of colour 0 leaves this buffer unchanged
        // but alters the other one.
        std::vector<uint8_t> b(65536 + 320, 0);
        plotEntry(b, 0, 0, e);
        std::vector<uint8_t> m1(65536 + 320, 1);
        plotEntry(m1, 0, 0, e);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // a pixel is opaque if drawing changed either probe buffer
                bool op = b[y * 320 + x] != 0 || m1[y * 320 + x] != 1;
                if (op) img.set(x, y, b[y * 320 + x]);
            }
        pics.push_back(img);
        cw = std::max(cw, img.w);
        ch = std::max(ch, img.h);
    }
    // flow layout: small pictures scaled up, screens at their own size
    struct Place {
        int x, y, scale;
    };
    // Runs parallel to pics: entry i holds the top left corner and scale of picture i, in sheet
    // pixels.
    std::vector<Place> at;
    int W = 1400, cx = 8, cy = 8, rowH = 0;
    for (const Image& p : pics) {
        int sc = p.w > 100 ? 1 : scale;
        // A new row starts when the picture and its margin would pass the sheet's width, but not
        // while the row is still empty. At scale 4, a 22-pixel picture takes 96 pixels, so 14 fit
        // in a row.
        if (cx + p.w * sc + 8 > W && cx > 8) {
            cx = 8;
            cy += rowH + 8;
            rowH = 0;
        }
        at.push_back({cx, cy, sc});
        cx += p.w * sc + 8;
        rowH = std::max(rowH, p.h * sc);
    }
    int H = cy + rowH + 8;
    (void)cw;
    (void)ch;
    std::vector<uint8_t> rgb(size_t(W) * H * 3, 40);
    for (size_t i = 0; i < pics.size(); ++i) {
        int sc = at[i].scale;
        for (int y = 0; y < pics[i].h * sc; ++y)
            for (int x = 0; x < pics[i].w * sc; ++x) {
                int px = x / sc, py = y / sc;
                // The checker is measured in sheet pixels, so its fields stay 6 pixels wide
                // whatever the picture's scale.
                Color c = ((x / 6 + y / 6) & 1) ? Color{110, 110, 110} : Color{150, 150, 150};
                if (pics[i].get(px, py) >= 0) c = a.c(pics[i].get(px, py));
                size_t o = (size_t(at[i].y + y) * W + at[i].x + x) * 3;
                rgb[o] = uint8_t(c.r);
                rgb[o + 1] = uint8_t(c.g);
                rgb[o + 2] = uint8_t(c.b);
            }
    }
    writePng(path, W, H, rgb);
}

}  // namespace

void writeSheets(const Art& a, const std::map<std::string, SprFile>& files, const std::string& dir,
                 const std::string& menuFile) {
    std::filesystem::create_directories(dir);
    for (const auto& [name, f] : files) {
        int scale = 4;
        // rfind with position 0 tests for a prefix: of the names starting with _intr, only _intr01
        // and _intr020 get a sheet.
        if (name.rfind("_intr", 0) == 0 && name != "_intr01" && name != "_intr020") continue;
        contactSheet(a, f, dir + "/" + name + ".png", scale);
    }
    const SprFile& board = files.at("_board");
    {
        Screen s(a);
        s.fill(0, 0, 319, 199, 0);
        s.plot(board, 1, 0, 0);
        for (int sq = 0; sq < 64; ++sq)
            if (kStart[sq] > 0) s.plot(board, kStart[sq], sqX(sq), sqY(sq));
        s.cross(28);  // E4
        s.cross(52);  // E7, over a black pawn
        s.cross(11);  // D2, over a white pawn
        s.frame(sqX(12), sqY(12), 115);  // E2 selected
        s.frame(sqX(21), sqY(21), 105);  // F3 cursor
        s.frame(sqX(57), sqY(57), 105);  // B8 cursor on a piece
        s.line(1, "LESSON 2.a", 102);
        s.line(3, "Place the pieces on", 69);
        s.line(4, "their squares. The", 69);
        s.line(5, "White Queen goes on", 69);
        s.line(6, "d1, the King on e1.", 69);
        s.line(9, "RIGHT !", 102);
        s.line(10, "Exer. 3 of 10", 102);
        s.line(11, "Exer. points 2", 102);
        s.line(12, "Tot.12 Perc.85", 102);
        int w = a.font.textWidth("press any key");
        // Subtracting half the text's width centres it on column 55.
        s.text(55 - w / 2, 178, "press any key", 25, 0);
        // yes/no buttons
        s.fill(9, 69, 51, 79, 115);
        s.fill(10, 70, 50, 78, 105);
        s.fill(59, 69, 102, 79, 115);
        s.fill(60, 70, 101, 78, 105);
        s.text(11, 71, "Yes", 102, 105);
        s.text(62, 71, "No", 102, 105);
        s.plot(board, 20, 180, 120);
        s.save(dir + "/mock_lesson.png");
        // pressed icons, promotion chooser and a confirmation box
        for (int i = 0; i < 5; ++i) {
            const int at[5][2] = {{5, 40}, {51, 40}, {80, 40}, {51, 11}, {80, 11}};
            if (i == 1 || i == 3) s.plot(board, 14 + i, at[i][0], at[i][1]);
        }
        s.fill(7, 80, 99, 182, 115);
        s.fill(9, 82, 97, 180, 105);
        // Highlights the upper left of four 44-pixel cells. Pieces sit 11 pixels inside their
        // cell, which centres a 22-pixel square: cell 0 starts at (9, 82), its piece at (20, 93).
        s.fill(9, 82, 52, 125, 5);
        const int white[4] = {9, 12, 11, 10};
        for (int k = 0; k < 4; ++k) s.plot(board, white[k], 20 + 44 * (k % 2), 93 + 44 * (k / 2));
        s.text(11, 172, "choose a piece", 102, 105);
        s.fill(78, 58, 242, 142, 102);
        s.fill(80, 60, 240, 140, 105);
        s.text(90, 80, "Do you really want", 102, 105);
        s.text(90, 90, "Are you sure?", 102, 105);
        s.text(90, 100, "Yes", 102, 105);
        s.text(120, 100, "No", 102, 105);
        s.save(dir + "/mock_lesson_boxes.png");
        // black pieces in the chooser
        Screen p(a);
        p.fill(0, 0, 319, 199, 0);
        p.plot(board, 1, 0, 0);
        p.fill(7, 80, 99, 182, 115);
        p.fill(9, 82, 97, 180, 105);
        p.fill(53, 126, 96, 169, 5);
        const int black[4] = {3, 6, 5, 4};
        for (int k = 0; k < 4; ++k) p.plot(board, black[k], 20 + 44 * (k % 2), 93 + 44 * (k / 2));
        p.text(11, 172, "choose a piece", 102, 105);
        // the turned board
        p.fill(114, 0, 319, 199, 0);
        p.plot(files.at("_cord"), 1, 114, 0);
        for (int sq = 0; sq < 64; ++sq)
            if (kStart[63 - sq] > 0) p.plot(board, kStart[63 - sq], sqX(sq), sqY(sq));
        p.save(dir + "/mock_turned_promotion.png");
    }
    {
        // every piece on both square colours, close up
        Screen s(a);
        s.fill(0, 0, 319, 199, 0);
        s.plot(board, 1, 0, 0);
        for (int i = 0; i < 6; ++i) {
            s.plot(board, 8 + i, sqX(16 + i), sqY(16 + i));
            s.plot(board, 8 + i, sqX(24 + i + 1), sqY(24 + i + 1));
            s.plot(board, 2 + i, sqX(32 + i), sqY(32 + i));
            s.plot(board, 2 + i, sqX(40 + i + 1), sqY(40 + i + 1));
        }
        // Crops to the four ranks just filled: y 54 is the top of squares 40 to 47, and 8 x 4
        // squares of 22 pixels make 176 x 88.
        s.save(dir + "/mock_pieces.png", 5, 134, 54, 176, 88);
    }
    {
        // Lesson 1: the answer arrows for B7 and the named board
        const SprFile& l1 = files.at("_l1");
        Screen s(a);
        s.fill(0, 0, 319, 199, 0);
        s.plot(l1, 3, 0, 0);
        int sq = 49;
        // The trail climbs the file from the first rank and stops two ranks below the target,
        // leaving the square beneath it for picture 5. For square 49, t runs 1, 9, 17, 25, 33 and
        // picture 5 lands on 41.
        for (int t = sq % 8; t <= sq - 16; t += 8) s.plot(l1, 7, sqX(t), sqY(t));
        s.plot(l1, 6, sqX(sq - 1), sqY(sq - 1));
        s.plot(l1, 5, sqX(sq - 8), sqY(sq - 8));
        sq = 38;  // G5
        for (int t = sq % 8; t <= sq - 16; t += 8) s.plot(l1, 7, sqX(t), sqY(t));
        s.plot(l1, 5, sqX(sq - 8), sqY(sq - 8));
        // The same along the rank: for square 38, t runs from 32 to 36 and picture 6 takes 37.
        // Square 49 needs no such trail, having a single square to its left.
        for (int t = 8 * (sq / 8); t <= sq - 2; ++t) s.plot(l1, 8, sqX(t), sqY(t));
        s.plot(l1, 6, sqX(sq - 1), sqY(sq - 1));
        s.cross(38);
        s.cross(49);
        s.line(1, "First find the letter", 69);
        s.line(3, "then the number", 69);
        s.fill(27, 128, 47, 139, 102);
        s.fill(28, 129, 46, 138, 105);
        s.text(29, 130, "G5", 102, 105);
        s.save(dir + "/mock_l1_arrows.png");
        Screen n(a);
        n.fill(0, 0, 319, 199, 0);
        n.plot(l1, 3, 0, 0);
        n.fill(115, 0, 319, 199, 0);
        n.plot(files.at("_nob"), 1, 110, 0);
        n.plot(files.at("_nomi"), 4, 134, 10);
        n.line(5, "These are the", 69);
        n.line(6, "squares' names", 69);
        n.save(dir + "/mock_l1_names.png");
    }
    {
        const SprFile& menu = files.at("_menu");
        Screen s(a);
        s.fill(0, 0, 319, 199, 209);
        s.plot(menu, 1, 0, 0);
        s.text(20, 150, "   I      GB      F       D       E", 240, 209);
        s.plot(menu, 2, 100, 130);
        s.save(dir + "/mock_language.png");
        Screen m(a);
        m.fill(0, 0, 319, 199, 0);
        m.plot(menu, 1, 0, 0);
        m.fill(0, 102, 319, 199, 0);
        // The entries as the lesson registry has them.
        std::ifstream entries(menuFile);
        int i = 0;
        // Position decides an entry's place, so a line with empty fields still uses up its slot.
        // If the file can't be opened, the loop body never runs.
        for (std::string line; std::getline(entries, line); ++i) {
            const size_t tab = line.find('\t');
            int col = i == 4 ? 172 : i == 2 ? 204 : 240;
            int x = i < 12 ? 1 : 160, y = 102 + 8 * (i % 12);
            // Without a tab, find returns npos and substr yields the whole line.
            m.text(x, y, line.substr(0, tab), col, 0);
            if (tab != std::string::npos) m.text(x + 25, y, line.substr(tab + 1), col, 0);
        }
        m.save(dir + "/mock_menu.png");
        m.fill(78, 58, 242, 142, 172);
        m.fill(80, 60, 240, 140, 204);
        m.text(90, 80, "Do you want to quit", 172, 204);
        m.text(90, 90, "Are you sure?", 172, 204);
        m.text(90, 100, "Yes", 172, 204);
        m.text(120, 100, "No", 172, 204);
        m.save(dir + "/mock_menu_box.png");
    }
    {
        Screen s(a);
        s.fill(0, 0, 319, 199, 0);
        s.plot(files.at("_present"), 1, 0, 0);
        int w = a.font.textWidth("THE BISHOP");
        s.text(160 - w / 2, 36, "THE BISHOP", 150, 0);
        const SprFile& b = files.at("_bish");
        s.plot(b, 33, 3, 3);
        s.plot(b, 33, 3, 153);
        s.plot(b, 33, 273, 3);
        s.plot(b, 33, 273, 153);
        s.plot(b, 5, 120, 50);
        s.save(dir + "/mock_present.png");
        for (const char* nm : {"_king", "_knig", "_rook", "_pawn", "_quen"}) {
            const SprFile& f = files.at(nm);
            Screen t(a);
            t.fill(0, 0, 319, 199, 0);
            t.plot(files.at("_present"), 1, 0, 0);
            t.plot(f, 33, 3, 3);
            t.plot(f, 33, 273, 153);
            t.plot(f, 1, 120, 50);
            // The name already begins with an underscore, which gives mock_present_king.png and so
            // on.
            t.save(dir + "/mock_present" + nm + ".png", 2);
        }
        Screen r(a);
        r.fill(0, 0, 319, 199, 0);
        r.plot(files.at("_present"), 1, 0, 0);
        w = a.font.textWidth("THE CHESSBOARD");
        r.text(160 - w / 2, 36, "THE CHESSBOARD", 150, 0);
        r.plot(files.at("_rot"), 3, 0, 0);
        r.save(dir + "/mock_rot.png");
        Screen in(a);
        in.fill(0, 0, 319, 199, 0);
        in.plot(files.at("_titolo"), 1, 0, 0);
        in.plot(files.at("_intr01"), 1, 80, 84);
        in.save(dir + "/mock_intro.png");
        Screen c(a);
        c.fill(0, 0, 319, 199, 0);
        c.plot(files.at("_cred"), 1, 0, 0);
        c.text(0, 0, "Veldaro - CREDITS", 0, 0);
        const char* roles[8] = {"Chess contents by", "Coding by", "Graphics by",
                                "Additional coding by", "Testing by", "Additional testing by",
                                "Directed by", "Produced by"};
        const int ys[8] = {20, 40, 50, 60, 70, 80, 90, 110};
        for (int i = 0; i < 8; ++i)
            c.text(0, ys[i], std::string(roles[i]) + " the Veldaro team", 0, 0);
        c.save(dir + "/mock_credits.png");
    }
}

}  // namespace gen
