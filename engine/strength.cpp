#include "engine/strength.h"

#include <algorithm>

#include "engine/evalu.h"
#include "engine/search.h"
#include "engine/timelib.h"

namespace engine {

const int16_t strengthelo[strengthsteps] = {850, 1100, 1350, 1650, 1900};

namespace {

// Settings measured in matches against a reference engine held to a rating, and the rating each
// played at; between them every trait goes in a straight line (checked at 1 s a move: 1350 and
// 1650 score about even against the reference at those ratings). Depth is the
// deepest iteration (a fraction is the chance of one more), noise the range of the random part
// of a root move's value (1/256 pawn, either way), overlook the chance in percent that a search
// overlooks something, share the part of the planned time it uses. The last row is where the
// line ends: full strength, whose search has none of it.
constexpr StrengthSetting settings[] = {
    {850, 2.0, 192, 35, 0.2}, {1100, 3.0, 128, 25, 0.3}, {1230, 4.0, 64, 15, 0.4},
    {1610, 6.0, 24, 6, 0.6},  {1900, 9.0, 0, 0, 0.9},
};

StrengthSetting settingfor(int rating) {
    const StrengthSetting* s = settings;
    while (s + 2 < std::end(settings) && rating >= s[1].rating) ++s;
    const double t =
        std::clamp(static_cast<double>(rating - s[0].rating) / (s[1].rating - s[0].rating), 0.0,
                   1.0);
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return StrengthSetting{static_cast<int16_t>(rating), mix(s[0].depth, s[1].depth),
                           mix(s[0].noise, s[1].noise), mix(s[0].overlook, s[1].overlook),
                           mix(s[0].share, s[1].share)};
}

// A uniform draw in [0, 1) from the engine's generator.
double uniform() {
    return randomnumber() / 32768.0;
}

}  // namespace

int playingrating() {
    return state.strengthrating > 0 ? state.strengthrating : strengthelo[state.strength];
}

int16_t strengthlimit(int16_t limit) {
    if (!strengthweak()) return limit;
    return std::min(limit, state.depthcap);
}

void strengthnewsearch() {
    if (!strengthweak()) return;
    state.strengthsetting = settingfor(playingrating());
    state.depthcap = static_cast<int16_t>(state.strengthsetting.depth);
    if (uniform() < state.strengthsetting.depth - state.depthcap) ++state.depthcap;
    state.noiseseed =
        static_cast<uint32_t>(randomnumber()) << 15 | static_cast<uint32_t>(randomnumber());
    state.overlook = seeall;
    if (uniform() * 100 < state.strengthsetting.overlook)
        state.overlook = randomnumber() % 2 ? hangmoved : misscapture;
}

int16_t strengthbias(const MoveRec& move, int ply) {
    if (ply == 0) {
        // The same move keeps its noise through every iteration of the search.
        uint32_t h = state.noiseseed ^ (static_cast<uint8_t>(move.oldsquare) * 0x9E3779B1u) ^
                     (static_cast<uint8_t>(move.newsquare) * 0x85EBCA77u) ^
                     (static_cast<uint32_t>(move.movpiece) * 0xC2B2AE3Du);
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        h ^= h >> 13;
        const int range = static_cast<int>(state.strengthsetting.noise + 0.5);
        int bias = static_cast<int>(h % (2 * range + 1)) - range;
        // Its own capture not seen for what it wins.
        if (state.overlook == misscapture && move.content != empty)
            bias -= piecevalue[move.content];
        return static_cast<int16_t>(bias);
    }
    // The reply that takes the piece just moved not seen for what it wins.
    if (ply == 1 && state.overlook == hangmoved && move.content != empty &&
        move.newsquare == plymove(0).newsquare)
        return static_cast<int16_t>(-piecevalue[move.content]);
    return 0;
}

double strengthtime() {
    const double share = state.strengthsetting.share * state.wantedtime;
    return state.level == 0 ? std::max(share, 0.5) : share;
}

}  // namespace engine
