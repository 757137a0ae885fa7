// The text dictionary of the current language; see localization_manager.h.
#include "game/core/localization_manager.h"

#include "engine/loop/engine.h"
#include "game/data/config_table.h"

LocalizationManager& LocalizationManager::Instance() {
    static LocalizationManager& instance = []() -> LocalizationManager& {
        static LocalizationManager manager;
        // A reset of the engine starts a new run, which chooses its language again.
        engine::Engine::resetting().Subscribe([] { manager = LocalizationManager(); });
        return manager;
    }();
    return instance;
}

void LocalizationManager::Init(Localization location) {
    _textDict.clear();
    for (const auto& [key, row] : ConfigTable::文字()) {
        const std::string* text = nullptr;
        switch (location) {
            case Localization::ENG:
                text = &row.英文;
                break;
            case Localization::CHS:
                text = &row.简体中文;
                break;
            case Localization::CHT:
                text = &row.中文;
                break;
        }
        // The keys are unique; should a later row repeat one, the first row's text stays.
        if (text != nullptr) _textDict.emplace(row.说明, *text);
    }
    _currType = location;
}

std::optional<std::string> LocalizationManager::GetText(std::string_view key) const {
    auto it = _textDict.find(key);
    if (it == _textDict.end()) return std::nullopt;
    return it->second;
}
