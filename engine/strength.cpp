#include "engine/strength.h"

#include "engine/evalu.h"
#include "engine/search.h"

namespace engine {

int8_t strength = fullstrength;

// From matches against a reference engine held to a rating, a few hundred games in all; rough
// figures, enough to choose a step.
const int16_t strengthelo[strengthsteps] = {850, 1100, 1250, 1650, 1900};

namespace {

// Per step below full: the deepest iteration, the noise on a root move's value (1/256 pawn,
// either way), and the chance in percent that a search overlooks something.
constexpr int16_t depthcap[fullstrength] = {2, 3, 4, 6};
constexpr int16_t noiserange[fullstrength] = {192, 128, 64, 24};
constexpr int16_t overlookchance[fullstrength] = {35, 25, 15, 6};

// What this search overlooks.
enum Overlook { seeall, hangmoved, misscapture };

uint32_t noiseseed = 0;
Overlook overlook = seeall;

}  // namespace

int8_t strengthforelo(int elo) {
    int8_t step = 0;
    while (step < fullstrength && strengthelo[step + 1] <= elo) ++step;
    return step;
}

int16_t strengthlimit(int16_t limit) {
    if (!strengthweak()) return limit;
    return limit < depthcap[strength] ? limit : depthcap[strength];
}

void strengthnewsearch() {
    if (!strengthweak()) return;
    noiseseed = static_cast<uint32_t>(randomnumber()) << 15 | static_cast<uint32_t>(randomnumber());
    overlook = seeall;
    if (randomnumber() % 100 < overlookchance[strength])
        overlook = randomnumber() % 2 ? hangmoved : misscapture;
}

int16_t strengthbias(const MoveRec& move, int ply) {
    if (ply == 0) {
        // The same move keeps its noise through every iteration of the search.
        uint32_t h = noiseseed ^ (static_cast<uint8_t>(move.oldsquare) * 0x9E3779B1u) ^
                     (static_cast<uint8_t>(move.newsquare) * 0x85EBCA77u) ^
                     (static_cast<uint32_t>(move.movpiece) * 0xC2B2AE3Du);
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        h ^= h >> 13;
        const int range = noiserange[strength];
        int bias = static_cast<int>(h % (2 * range + 1)) - range;
        // Its own capture not seen for what it wins.
        if (overlook == misscapture && move.content != empty) bias -= piecevalue[move.content];
        return static_cast<int16_t>(bias);
    }
    // The reply that takes the piece just moved not seen for what it wins.
    if (ply == 1 && overlook == hangmoved && move.content != empty &&
        move.newsquare == plymove(0).newsquare)
        return static_cast<int16_t>(-piecevalue[move.content]);
    return 0;
}

}  // namespace engine
