// Content: everything an editor project would hold, registered with the engine at start-up:
// the scenes by build index and the object templates, art, sounds and settings assets by path.
#pragma once

// Registers all content. Call once before the first scene load; calling it again re-registers
// the same entries.
void RegisterContent();
