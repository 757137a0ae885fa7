// Content registration: one call per kind of content.
#include "content/content.h"

#include "content/resources/gun_images.h"
#include "content/resources/sound_resources.h"
#include "content/scenes/scenes.h"
#include "content/settings/settings_assets.h"

void RegisterContent() {
    RegisterScenes();
    // Art and sounds are made on their first load, so start-up only records the paths.
    content::GunImages::Register();
    content::SoundResources::Register();
    RegisterSettingsAssets();
}
