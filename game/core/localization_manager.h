// The key-to-text dictionary of the current language, built from the interface text table 文字.
// Every worded text the game shows is asked for here by its text key.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The languages the game is shown in. Other values can be handed to Init; they build no texts.
enum class Localization : int {
    ENG = 0,
    CHS = 1,  // simplified Chinese
    CHT = 2,  // traditional Chinese
};

class LocalizationManager {
  public:
    // The single instance of the run, created with an empty dictionary on first use.
    static LocalizationManager& Instance();

    // Rebuilds the dictionary from every row of 文字 in key order, taking the column of location
    // (ENG 英文, CHS 简体中文, CHT 中文), and makes location the current language. A value outside
    // the three languages leaves the dictionary empty and still becomes current. The start-up
    // road passes the language it chose from the device.
    void Init(Localization location);

    // The text of key in the current language; nullopt when the dictionary lacks the key (also
    // before Init). Nothing is logged here: labels log the miss themselves. A caller that shows
    // the answer directly shows nothing for nullopt (value_or("")).
    std::optional<std::string> GetText(std::string_view key) const;

    // The current language; ENG until Init runs.
    Localization Current() const { return _currType; }

    // Makes local current without rebuilding the dictionary.
    void SetLocalization(Localization local) { _currType = local; }

  private:
    LocalizationManager() = default;

    std::map<std::string, std::string, std::less<>> _textDict;
    Localization _currType = Localization::ENG;
};
