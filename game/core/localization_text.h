// A label that shows the text of its key in the current language and fills itself again on the
// frame after the language changes. It drives its text label through LocalizationLabel, the one
// call it needs from the interface toolkit's text label.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/localization_manager.h"

// What a self-translating label needs from the text label on its object.
class LocalizationLabel {
  public:
    virtual ~LocalizationLabel() = default;
    virtual void SetLabelText(const std::string& text) = 0;
};

class LocalizationText {
  public:
    // The text key, set in the scene builder.
    std::string m_Key;
    // The language the label was last filled in; ENG at first, so under CHS or CHT the label is
    // filled when it starts and once more, with the same text, on its first frame.
    Localization m_Local = Localization::ENG;
    // The label on the same object, taken when the component starts. Not owned.
    LocalizationLabel* m_Text = nullptr;
    // Format arguments of the last formatted fill; empty until SetText(args) succeeds.
    std::vector<std::string> _lastArgs;

    // Start hook: takes the label of its own object, then fills it.
    void Start(LocalizationLabel& ownLabel);
    // Per-frame hook: fills the label again when the current language differs from m_Local.
    void Update();

    // Fills the label with the key's text; a missing or empty text leaves the label as it is.
    void SetText();
    // Fills the label with the key's text used as a format string ("{0}", "{1}", ...) and
    // remembers args; a missing or empty text changes nothing.
    void SetText(std::vector<std::string> args);

    // Replaces each "{n}" of format by args[n]. A placeholder without an argument stays as
    // written, so a text and its arguments that do not match never fail.
    static std::string Format(std::string_view format, const std::vector<std::string>& args);

  private:
    // The key's text; logs "Localization text not found, key=" and the key when it is missing.
    std::optional<std::string> GetText() const;
};
