// The settings assets an editor project would hold, registered for Resources under their paths:
// "AdManagerSettings" (advertisement SDK), "AudioManagerSources" (the audio clip list) and
// "GameConfig" (the designer's debug switches).
#pragma once

// Registers the three settings assets. Call once with the rest of the content, before the first
// scene load.
void RegisterSettingsAssets();
