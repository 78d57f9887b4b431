// The test game for the game-core tests: a throw-away asset folder for the scenes and pictures a test
// writes, objects found by name.
#pragma once

#include "../support/TestGame.h"

#include <stdexcept>
#include <string>

namespace core_test {

class CoreTestGame : public test_support::TestGame {
public:
    CoreTestGame() { start(); }

    engine::GameObject& object(const std::string& name) override {
        engine::GameObject* found = scenes().find(name);
        if (!found) throw std::runtime_error("no object named " + name); // the test fails, naming it
        return *found;
    }
};

} // namespace core_test
