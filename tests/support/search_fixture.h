// The ground every search test stands on: the engine as the program starts it, empty hooks,
// thinking on its own time with no time limit, on a level without a random bonus.
#pragma once

#include <gtest/gtest.h>

#include "engine/hooks.h"
#include "engine/search.h"
#include "engine/small.h"
#include "engine/timelib.h"

class QuietSearch : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::hooks = engine::EngineHooks{};
        engine::state.reset();
        engine::state.MyLevel = 5;
        engine::state.level = 1;
        engine::state.analysis = 1;
        engine::state.wantedtime = engine::notimelimit;
    }
};
