// ButtonScale: the pressed look of a button.
#include "game/ui/button_scale.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

void ButtonScale::Start() {
    mSelfRT = engine::RectTransform::From(transform());
    mButton = GetComponent<engine::Button>();
}

void ButtonScale::SetScale(float scale) {
    // A press can reach a button activated this frame before its Start has run.
    if (!mSelfRT) mSelfRT = engine::RectTransform::From(transform());
    if (mSelfRT) mSelfRT->SetLocalScale({scale, scale, scale});
}

void ButtonScale::OnPointerDown(engine::PointerEventData&) { SetScale(0.9f); }
void ButtonScale::OnPointerUp(engine::PointerEventData&) { SetScale(1.0f); }
void ButtonScale::OnPointerExit(engine::PointerEventData&) { SetScale(1.0f); }
