#pragma once

#include "tests/fakes/GameFixture.h"

namespace zk {

// A controller after start-up with a new game begun (no block yet), the log cleared.
class RunningGame : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Start();
        game->StartNewGame();
        log.Clear();
    }
};

}  // namespace zk
