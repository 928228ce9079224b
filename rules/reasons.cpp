// Reasons in words and on the panel.
#include "rules/reasons.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "app/panel.h"
#include "gfx/gfx.h"
#include "rules/testi_reasons.h"
#include "textvga/textvga.h"

namespace rules {

namespace {

// The single reason waiting to be said: a later NoteReason replaces it, SayReason uses it up, and
// its default value stands for nothing to say.
Reason pending;
// What the reason's lines covered (the tail of a long instruction, or nothing), given back when
// the reason goes; empty while no reason is shown.
std::vector<uint8_t> under;

// Meaningful only while under holds something; it is set together with under, so that ClearReason
// refreshes the same lines that were covered.
int16_t shownLine = kReasonLine;  // the first line of the reason shown

int16_t lineTop(int16_t line) {
    return static_cast<int16_t>(74 + 8 * line);
}

// Engine type order of the name tables: by board code (white 8..13 king, queen, bishop,
// knight, rook, pawn).
const LangText* pieceName(int16_t code, bool object) {
    static const LangText* const subjects[6] = {&trPieceKing,   &trPieceQueen, &trPieceBishop,
                                                &trPieceKnight, &trPieceRook,  &trPiecePawn};
    static const LangText* const objects[6] = {&trObjectKing,   &trObjectQueen, &trObjectBishop,
                                               &trObjectKnight, &trObjectRook,  &trObjectPawn};
    // Black codes are folded onto the white ones, so the name carries no colour: a black rook, 6,
    // becomes 12 and picks entry 4.
    if (code >= 2 && code <= 7) code = static_cast<int16_t>(code + 6);
    if (code < 8 || code > 13) return nullptr;
    return (object ? objects : subjects)[code - 8];
}

// The sentence on how a piece moves, chosen by the same folding of colours as in pieceName; a code
// that is no piece gives nullptr, which ReasonText turns into an empty text.
const LangText* lines(int16_t code) {
    static const LangText* const tables[6] = {&trLinesKing,   &trLinesQueen, &trLinesBishop,
                                              &trLinesKnight, &trLinesRook,  &trLinesPawn};
    if (code >= 2 && code <= 7) code = static_cast<int16_t>(code + 6);
    if (code < 8 || code > 13) return nullptr;
    return tables[code - 8];
}

const LangText* textOf(const Reason& r) {
    switch (r.why) {
        case Why::None:
            return nullptr;
        case Why::OwnSquare:
            return &trOwnSquare;
        case Why::OwnPiece:
            return &trOwnPiece;
        case Why::NotOnLines:
            return lines(r.piece);
        case Why::Blocked:
            return &trBlocked;
        case Why::PawnStraight:
            return &trPawnStraight;
        case Why::PawnCapture:
            return &trPawnCapture;
        case Why::PawnTwoSteps:
            return &trPawnTwoSteps;
        case Why::PawnBack:
            return &trPawnBack;
        case Why::NothingToCapture:
            return &trNothingToCapture;
        case Why::SquaresLeft:
            // Only a count of exactly 1 takes the singular sentence; 0 goes with the plural.
            return r.count == 1 ? &trLeftOne : &trLeftMany;
        case Why::WouldBeInCheck:
            return &trWouldBeInCheck;
        case Why::StillInCheck:
            return &trStillInCheck;
        case Why::NoCheck:
            return &trNoCheck;
        case Why::KingEscapes:
            return &trKingEscapes;
        case Why::CanCapture:
            return &trCanCapture;
        case Why::CanBlock:
            return &trCanBlock;
        case Why::Loses:
            return &trLoses;
        case Why::CastleKingMoved:
            return &trCastleKingMoved;
        case Why::CastleRookMoved:
            return &trCastleRookMoved;
        case Why::CastleBetween:
            return &trCastleBetween;
        case Why::CastleInCheck:
            return &trCastleInCheck;
        case Why::CastleThrough:
            return &trCastleThrough;
        case Why::CastleInto:
            return &trCastleInto;
        case Why::CastleAllowed:
            return &trCastleAllowed;
        case Why::WorthMore:
            return &trWorthMore;
        case Why::Undefended:
            return &trUndefended;
        case Why::PlaceRook:
            return &trPlaceRook;
        case Why::PlaceKnight:
            return &trPlaceKnight;
        case Why::PlaceBishop:
            return &trPlaceBishop;
        case Why::PlaceQueen:
            return &trPlaceQueen;
        case Why::PlaceKing:
            return &trPlaceKing;
        case Why::PlacePawnWhite:
            return &trPlacePawnWhite;
        case Why::PlacePawnBlack:
            return &trPlacePawnBlack;
        case Why::FileRight:
            return &trFileRight;
        case Why::RankRight:
            return &trRankRight;
        case Why::NeitherRight:
            return &trNeitherRight;
    }
    return nullptr;
}

// The square's name as the course writes it: "D4".
std::string squareName(int16_t square) {
    if (square < 0 || square > 63) return "";
    // Files run fastest: square 27 gives 27 % 8 = 3, 'D', and 27 / 8 = 3, '4', so "D4".
    return {static_cast<char>('A' + square % 8), static_cast<char>('1' + square / 8)};
}

// A code without a name yields an empty string, so its placeholder simply vanishes from the
// sentence.
std::string name(int16_t code, bool object) {
    const LangText* t = pieceName(code, object);
    return t ? (*t)[Lang] : "";
}

}  // namespace

// Copies the sentence character by character and replaces each three-character placeholder, such
// as {S}, with the matching field of the reason.
std::string ReasonText(const Reason& r) {
    const LangText* t = textOf(r);
    if (!t) return "";
    std::string out;
    for (const char* c = (*t)[Lang]; *c; ++c) {
        // The checks run left to right and stop at the terminating zero, so a brace at the very
        // end is not read past; a brace that doesn't fit the pattern is copied as it stands.
        if (c[0] == '{' && c[1] && c[2] == '}') {
            switch (c[1]) {
                case 'P':
                case 'p':
                    out += name(r.piece, false);
                    break;
                case 'Q':
                    out += name(r.piece2, false);
                    break;
                case 'q':
                    out += name(r.piece2, true);
                    break;
                case 'S':
                    out += squareName(r.square);
                    break;
                case 'T':
                    out += squareName(r.square2);
                    break;
                case 'N':
                    out += std::to_string(r.count);
                    break;
                default:
                    break;
            }
            // Two here and one from the loop step over the whole placeholder.
            c += 2;
            continue;
        }
        out += *c;
    }
    // A sentence may open with a substituted name, so the capital is set only after filling in.
    // The cast keeps toupper defined for characters above 127.
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

// Greedy filling: each word joins the current line while the measured width allows. The result
// counts every line needed and may exceed most, but only the first most lines are stored.
int WrapLines(const std::string& text, std::string* out, int most) {
    int n = 0;
    std::string line;
    size_t pos = text.find_first_not_of(' ');
    while (pos != std::string::npos) {
        size_t end = text.find(' ', pos);
        const std::string word = text.substr(pos, end == std::string::npos ? end : end - pos);
        const std::string wider = line.empty() ? word : line + ' ' + word;
        // The empty-line test accepts a word wider than the panel; without it an empty line would
        // be emitted before that word.
        if (line.empty() || TestLen(wider.c_str()) <= kPanelWidth) {
            line = wider;
        } else {
            if (n < most) out[n] = line;
            ++n;
            line = word;
        }
        pos = end == std::string::npos ? end : text.find_first_not_of(' ', end);
    }
    if (!line.empty()) {
        if (n < most) out[n] = line;
        ++n;
    }
    return n;
}

void NoteReason(const Reason& reason) {
    pending = reason;
}

void SayReason(int16_t first) {
    const std::string text = ReasonText(pending);
    // Taken off before the empty check, so a reason without text doesn't linger until the next
    // verdict.
    pending = Reason{};
    if (text.empty()) return;
    std::string lines[kReasonLines];
    const int n = WrapLines(text, lines, kReasonLines);
    // A reason on other lines must give those back first, as there is only one saved area.
    if (!under.empty() && first != shownLine) ClearReason();
    // When a reason already stands on these lines the first save is kept; saving again would store
    // the old reason's text as the background.
    if (under.empty()) {
        const int16_t top = lineTop(first),
                      bottom = static_cast<int16_t>(top + 8 * kReasonLines - 1);
        // With first = 7 the saved rows are 130 to 145, both lines in full.
        under.resize(NSaveLen(9, top, 102, bottom));
        NSaveWind(9, top, 102, bottom, under.data());
        shownLine = first;
    }
    settextcolorvga(1, 0, 0);
    // Both lines are wiped even for a one-line reason, so no second line of an earlier one
    // remains.
    for (int i = 0; i < kReasonLines; ++i) {
        const int16_t line = static_cast<int16_t>(first + i);
        _DelLine(line);
        if (i < n) _WrTxt(line, lines[i].c_str());
        MyRefLine(line);  // no wait for the retrace: the verdict's pace stays as it was
    }
}

// Does nothing when no reason is shown, so it can be called at any time.
void ClearReason() {
    if (under.empty()) return;
    NBackWind(under.data());
    under.clear();
    for (int i = 0; i < kReasonLines; ++i) MyRefLine(static_cast<int16_t>(shownLine + i));
}

// Drops the saved pixels without drawing them; otherwise a later ClearReason would paint the old
// panel's content over the new one.
void ForgetReason() {
    pending = Reason{};
    under.clear();
}

}  // namespace rules
