// Image: a graphic that shows a sprite (or a plain colour without one), stretched (Simple), as a
// nine-slice (Sliced) or partly filled (Filled: horizontally, vertically or radially around the
// centre, from an origin and in a direction, by fillAmount from 0 to 1).
#pragma once

#include <memory>

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/maskable_graphic.h"

namespace engine {

class Sprite;

class Image : public MaskableGraphic, public ILayoutElement {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Origins: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 Bottom/Right/Top/Left.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    Image() = default;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void SetType(Type type);
    // Keeps the sprite's proportions inside the rectangle (Simple and Filled).
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    // Whether a nine-slice draws its middle.
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);

    // Sprite pixels per canvas unit: the sprite's own setting over the canvas's reference.
    float pixelsPerUnit() const;
    // Makes the rectangle the sprite's size (anchors closed on the lower anchor). Nothing without
    // a sprite.
    void SetNativeSize();

    // Layout: the sprite's size is the preferred size.
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;

  protected:
    const Texture2D* mainTexture() const override;
    void OnPopulateMesh(VertexHelper& vh) override;
    void Draw(RenderDevice& device, const detail::UiMatrix& world, float alpha) override;

  private:
    // The rectangle the picture covers, after keeping the aspect when asked.
    Rect DrawingRect() const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
};

}  // namespace engine
