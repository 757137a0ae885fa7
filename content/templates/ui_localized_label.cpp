// LocalizedLabel: binds the game's self-translating label logic to the text on the same object.
#include "content/templates/ui_localized_label.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace content {

void LocalizedLabel::SetLabelText(const std::string& value) {
    if (text) text->SetText(value);
}

void LocalizedLabel::Start() {
    text = GetComponent<engine::Text>();
    localization.Start(*this);
}

void LocalizedLabel::Update() { localization.Update(); }

}  // namespace content
