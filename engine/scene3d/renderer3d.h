// Renderer3D: the 3D render pass, drawn under the interface. For one camera it gathers the
// triangles of every mesh renderer and the billboards of every particle system on a layer the
// camera sees, drops faces turned away from it, clips them at the near plane, projects them to
// the logical screen, shades each face flat (ambient light plus each directional light on the
// face's normal) and sorts them far to near by their farthest corner, so that drawing in that
// order paints nearer faces over farther ones (painter's algorithm; faces that cut through each
// other are not split).
#pragma once

#include <vector>

#include "engine/core/math/color.h"
#include "engine/render/render_device.h"

namespace engine {

class Camera;
class ParticleSystem;
class Texture2D;

struct ScreenTriangle {
    // Logical screen pixels, origin bottom-left, y up; colour already shaded.
    UIVertex vertices[3];
    const Texture2D* texture = nullptr;
    // Camera-space depth of the face's farthest corner (of a billboard's centre); larger is
    // farther. Pieces of one face cut by the near plane share it.
    float depth = 0.0f;
};

class Renderer3D {
  public:
    // What `camera` sees, sorted far to near (faces at equal depth keep the order of their
    // renderers, renderers in the order they were made, particles after meshes).
    static std::vector<ScreenTriangle> Collect(const Camera& camera);
    // Draws the triangles in order through the device's mesh drawing, one call per run of
    // triangles with the same texture.
    static void Draw(RenderDevice& device, const std::vector<ScreenTriangle>& triangles);
    static void Draw(RenderDevice& device, const Camera& camera);
    // Every enabled camera on an active object, lowest depth first.
    static void DrawAll(RenderDevice& device);

    // A particle system inside the interface, whose world positions are screen pixels: its
    // billboards flat on the screen in the order of its particles, for the interface's walk to
    // draw in its place among the graphics. Such a system belongs on a layer no camera draws.
    static std::vector<ScreenTriangle> CollectScreenSpace(const ParticleSystem& system);
    static void DrawScreenSpace(RenderDevice& device, const ParticleSystem& system);

    // Light that every lit face gets whatever its direction; grey 0.4 unless changed.
    static Color ambientLight();
    static void SetAmbientLight(Color color);
};

}  // namespace engine
