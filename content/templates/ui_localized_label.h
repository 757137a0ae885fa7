// LocalizedLabel: the scene component that makes an interface text translate itself. It carries
// the text key set by the scene builder and fills the text on its own object with that key's text
// when it starts, and again whenever the current language changes.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/localization_text.h"

namespace engine {
class Text;
}

namespace content {

class LocalizedLabel : public engine::Component, public LocalizationLabel {
  public:
    // The key and the language state; the builder sets `localization.m_Key`.
    LocalizationText localization;

    const std::string& key() const { return localization.m_Key; }
    void SetLabelText(const std::string& text) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::Text> text;
};

}  // namespace content
