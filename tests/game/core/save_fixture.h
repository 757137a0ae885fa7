// The fixture every save test starts from: a fresh in-memory store, nothing held in memory, and
// the level-up notifications collected instead of opening a panel.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/storage/prefs.h"
#include "game/core/big_number.h"
#include "game/core/user_data.h"

class SaveTest : public ::testing::Test {
  protected:
    struct LevelUp {
        std::string gold;
        int diamond;
    };

    void SetUp() override {
        engine::Prefs::OpenInMemory();
        engine::Engine::Reset();
        levelUps.clear();
        UserData::OnLevelUp = [this](const BigNumber& gold, int diamond) {
            levelUps.push_back({gold.WholeNumberString(), diamond});
        };
    }
    void TearDown() override { engine::Engine::Reset(); }

    // A save written by an earlier run: the version key plus the given keys.
    static void ReturningPlayer(std::vector<std::pair<std::string, std::string>> texts = {},
                                std::vector<std::pair<std::string, int>> ints = {}) {
        engine::Prefs::SetString("user_Version", UserData::Version);
        for (auto& [key, value] : texts) engine::Prefs::SetString(key, value);
        for (auto& [key, value] : ints) engine::Prefs::SetInt(key, value);
        UserData::Init();
    }

    static std::string Text(const char* key) { return engine::Prefs::GetString(key, "<absent>"); }

    std::vector<LevelUp> levelUps;
};
