// Probes of the game scene as drawn: where an interface object lies on the screen, where a text's
// lines are drawn, and a frame drawn off-screen as the window draws it (the 3D pass, then the
// interface), saved as a PNG in the test's temporary folder for a look by eye.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/math/rect.h"
#include "engine/platform/system_language.h"
#include "engine/render/render_device.h"
#include "engine/render/texture2d.h"
#include "engine/scene3d/renderer3d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/text_generator.h"
#include "engine/ui/ui_renderer.h"

namespace screen_probe {

using engine::Rect;
using engine::Vector3;

// The rectangle of a transform on the screen (the canvas is in screen pixels).
inline Rect ScreenRect(const engine::Transform* t) {
    return engine::RectTransformUtility::ScreenRect(engine::RectTransform::From(t));
}

// The span a text's lines take on the screen, as drawn: lines wider than their box run out of
// it on the side its alignment leaves open.
inline Rect InkRect(const engine::Text& text) {
    const Rect box = ScreenRect(text.transform());
    const float scale =
        box.width /
        std::max(1.0f, engine::RectTransform::From(const_cast<engine::Transform*>(text.transform()))
                           ->rect()
                           .width);
    const float width = engine::TextGenerator::MaxWidth(text.lines()) * scale;
    const float height =
        engine::TextGenerator::TotalHeight(text.lines(), text.lineSpacing()) * scale;
    const float fx = engine::HorizontalFraction(text.alignment());
    const float fy = engine::VerticalFraction(text.alignment());
    const float x = box.xMin() + (box.width - width) * fx;
    const float y = box.yMax() - (box.height - height) * fy - height;
    return Rect(x, y, width, height);
}

inline bool Inside(const Rect& inner, const Rect& outer, float slack = 0.5f) {
    return inner.xMin() >= outer.xMin() - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMin() >= outer.yMin() - slack && inner.yMax() <= outer.yMax() + slack;
}

// The three languages the game shows, for tests run once in each, and their names in test names.
inline auto EveryLanguage() {
    return ::testing::Values(engine::SystemLanguage::English,
                             engine::SystemLanguage::ChineseSimplified,
                             engine::SystemLanguage::ChineseTraditional);
}
inline std::string LanguageName(const ::testing::TestParamInfo<engine::SystemLanguage>& language) {
    switch (language.param) {
        case engine::SystemLanguage::English:
            return "English";
        case engine::SystemLanguage::ChineseSimplified:
            return "Simplified";
        default:
            return "Traditional";
    }
}

// Draws the shipped scene off-screen at the logical screen's size, as the window does, saves it
// under `name` and answers the frame.
inline std::shared_ptr<engine::Texture2D> DrawFrame(const std::string& name, int width = 1080,
                                                    int height = 2160) {
    auto device = engine::RenderDevice::CreateOffscreen(1080, 2160, width, height);
    EXPECT_TRUE(device);
    if (!device) return nullptr;
    device->BeginFrame(engine::Color::black());
    engine::Renderer3D::DrawAll(*device);
    engine::UIRenderer::Draw(*device);
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / (name + ".png");
    EXPECT_TRUE(device->SavePng(path.string()));
    return device->Capture();
}

}  // namespace screen_probe
