// Content registration: one call per kind of content.
#include "content/content.h"

#include "content/scenes/scenes.h"

void RegisterContent() { RegisterScenes(); }
