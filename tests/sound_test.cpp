// Sound: the cues the course plays, as the headless backend records them; the learner's switch
// (Alt+S), said for a moment on the panel and kept with the progress; and the cues themselves.
#include "base/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/panel.h"
#include "base/exit.h"
#include "engine/hooks.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/progress.h"
#include "platform/cues.h"
#include "platform/headless/headless.h"
#include "play/playhin.h"
#include "play/talk.h"
#include "support/scratch.h"
#include "support/shell.h"

namespace hl = platform::headless;
using platform::Cue;

namespace {

std::vector<Cue> heard() {
    std::vector<Cue> cues;
    for (const hl::PlayedCue& c : hl::playedCues()) cues.push_back(c.cue);
    return cues;
}

class Sound : public testsupport::Shell {
protected:
    void TearDown() override {
        SoundOn = 1;
        StartProgress("", false);
        engine::hooks = {};
        Shell::TearDown();
    }
};

// Each cue is its own short sound, within the samples' range, and the same every time.
TEST(SoundCues, AreShortDistinctAndTheSameEveryTime) {
    constexpr int rate = 44100;
    std::vector<std::vector<float>> all;
    for (int c = 0; c < platform::kCueCount; ++c) {
        SCOPED_TRACE(platform::cueName(static_cast<Cue>(c)));
        const std::vector<float> samples = platform::synthesiseCue(static_cast<Cue>(c), rate);
        EXPECT_GT(samples.size(), size_t{rate / 20});
        EXPECT_LT(samples.size(), size_t{rate});
        float peak = 0;
        for (float v : samples) peak = std::fmax(peak, std::fabs(v));
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.1f);
        EXPECT_EQ(samples, platform::synthesiseCue(static_cast<Cue>(c), rate));
        for (const std::vector<float>& other : all) EXPECT_NE(samples, other);
        all.push_back(samples);
    }
}

TEST_F(Sound, AnswersAreHeardWhileSoundIsOn) {
    RispOk();
    RispWrong();
    SoundOn = 0;
    RispOk();
    RispWrong();
    EXPECT_EQ(heard(), (std::vector<Cue>{Cue::Right, Cue::Wrong}));
}

// Alt+S is the learner's switch wherever keys are read: the key after it is the one read, the
// panel's last line says the new state and is given back, and the progress file keeps it.
TEST_F(Sound, AltSSwitchesItSaysSoAndTheProgressKeepsIt) {
    scratch::Dir dir;
    const std::string file = dir.file("progress");
    StartProgress(file, false);
    NFillWind(0, 0, 319, 199, 7);
    NRefreshScreen();
    const std::vector<uint8_t> before = screen();
    hl::extended(platform::key::AltS);
    hl::key('a');
    EXPECT_EQ(getKey(1), 'a');
    EXPECT_EQ(SoundOn, 0);
    EXPECT_TRUE(drew("Sound off"));
    EXPECT_EQ(screen(), before);
    std::ifstream in(file);
    const std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(kept.find("\nSound 0\n"), std::string::npos) << kept;
    RispOk();
    EXPECT_TRUE(heard().empty());

    hl::extended(platform::key::AltS);
    EXPECT_EQ(getKey(0), 0);  // the switch is not a key the screen reads
    EXPECT_EQ(SoundOn, 1);
    EXPECT_TRUE(drew("Sound on"));
    SoundOn = 1;
    ASSERT_EQ(ReadProgress(kept), "");
    EXPECT_EQ(SoundOn, 0);
}

// On the play screen a check or a mate is heard after the move that gave it; other comments
// are not heard.
TEST_F(Sound, ChecksAndMatesAreHeardOnThePlayScreen) {
    ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
    const uint8_t nothingShown[11] = {};
    const uint8_t* const before = tabOutput;
    tabOutput = nothingShown;
    PlayHooks();
    for (int cause : {1, 2, 4, 5, 6}) {
        hl::key(' ');  // the box of a game's end drops a waiting key, then waits for one
        hl::key(' ');
        engine::hooks.showcomment(cause, 0);
    }
    EXPECT_EQ(heard(), (std::vector<Cue>{Cue::Mate, Cue::Check}));
    tabOutput = before;
}

}  // namespace
