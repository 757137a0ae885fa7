// Registration of every template and texture the battle loads by path: guns, waves, target
// break pieces, hit effects, sights, shell cases, bullet icons and target textures.
#pragma once

// Registers the battle templates and textures with Resources (lazily where they are costly).
// Call once from content registration; calling it again re-registers the same entries.
void RegisterBattleTemplates();
