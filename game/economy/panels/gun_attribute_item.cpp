// GunAttributeItem: measuring a gun's attribute and animating its bar.
#include "game/economy/panels/gun_attribute_item.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/big_number.h"
#include "game/data/config_table.h"

// Turns one attribute of a gun into a bar width and a number, and animates both. Init works out
// mBarWidth and mAttributeNumStr and empties the row; Show then animates towards these stored
// results, so Init has to come first. Unknown empties the row and writes question marks instead.
// Plain attributes are measured against 100, so 50 gives half of FullWidth and 130 is cut to the
// full width, while damage has a reference that depends on the gun's level.
float GunAttributeItem::BarWidthOf(float value) {
    return std::min(value / 100.0f, 1.0f) * FullWidth;
}

void GunAttributeItem::Init(int _gunId) {
    const 枪械合成Data row = ConfigTable::枪械合成().Get(_gunId);
    switch (m_GunAttributeType) {
        case GunAttributeType::伤害: {
            // Damage is measured against 100 times 1.2 to the power of the gun's level.
            const BigNumber value(row.威力);
            mAttributeNumStr = value.ToString();
            // The factor is looked up by level, not by gun id. With a factor of 1.44 the reference
            // is 144, so a damage of 72 fills half the bar and 180 is cut to a full one.
            const BigNumber reference =
                BigNumber(ConfigTable::次方系数().Get(row.等级).倍数1_2) * 100;
            mBarWidth = std::min(reference.GetPercent(value), 1.0f) * FullWidth;
            break;
        }
        case GunAttributeType::射速:
            SetData(row.射速);
            break;
        case GunAttributeType::弹夹容量:
            SetData(row.弹夹);
            break;
        case GunAttributeType::精准度:
            SetData(row.精准);
            break;
        case GunAttributeType::换弹速度:
            SetData(row.换弹);
            break;
    }
    // The number stays blank until Show writes it, so figures of the previous gun do not linger.
    ResetBar("");
    if (m_AttributeNumTxt) mAttributeNumRT = m_AttributeNumTxt->rectTransform();
}

void GunAttributeItem::SetData(int value) {
    mAttributeNumStr = std::to_string(value);
    mBarWidth = BarWidthOf(static_cast<float>(value));
}

void GunAttributeItem::ResetBar(const std::string& text) {
    // A running sequence would go on widening the emptied bar and write its number over the new
    // text.
    if (mTween) mTween.Kill();
    if (m_AttributeBarRT)
        m_AttributeBarRT->SetSizeDelta(engine::Vector2(0.0f, m_AttributeBarRT->sizeDelta().y));
    if (m_AttributeNumTxt) m_AttributeNumTxt->SetText(text);
}

void GunAttributeItem::Unknown() {
    ResetBar("???");
    // A Show cut short can leave the number enlarged. The reference is null until Init has run
    // with a number text set.
    if (mAttributeNumRT) mAttributeNumRT->SetLocalScale(engine::Vector3::one());
}

void GunAttributeItem::Show() {
    if (mTween) mTween.Kill();
    mTween = engine::Sequence::Create();
    if (m_AttributeBarRT)
        mTween.Append(engine::DOSizeDelta(
            m_AttributeBarRT, engine::Vector2(mBarWidth, m_AttributeBarRT->sizeDelta().y), 0.5f));
    // The number appears when the bar has finished growing at 0.5 s; it then swells to 1.2 and is
    // back at normal size at 1.2 s.
    mTween.AppendCallback([this] {
        if (m_AttributeNumTxt) m_AttributeNumTxt->SetText(mAttributeNumStr);
    });
    mTween.Append(engine::DOScale(mAttributeNumRT, 1.2f, 0.5f));
    mTween.Append(engine::DOScale(mAttributeNumRT, 1.0f, 0.2f));
    mTween.SetUpdate(true);
    mTween.SetTarget(this, [self = engine::Ref<GunAttributeItem>(this)] { return bool(self); });
}
