// ReloadCursor: shown, hidden, filled and lifted.
#include "game/battle/player/reload_cursor.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"

// Switches the whole ring object on or off, while the methods below set its fill and height.
void ReloadCursor::Show() { gameObject()->SetActive(true); }

void ReloadCursor::Hide() { gameObject()->SetActive(false); }

void ReloadCursor::SetProgress(float progress) {
    if (m_Progress) m_Progress->SetFillAmount(progress);
}

// Height is absolute: repeated calls don't add up.
void ReloadCursor::JumpGun(float height) { transform()->SetLocalPosition({0.0f, height, 0.0f}); }
