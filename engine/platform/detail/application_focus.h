// The frame loop's side of Application: the loop is told of focus changes first and passes them
// on, so the flag the game reads never disagrees with the OnApplicationFocus calls it receives.
#pragma once

namespace engine::detail {

// Sets Application::isFocused. Only Engine::SetFocus calls it.
void SetApplicationFocused(bool focused);

}  // namespace engine::detail
