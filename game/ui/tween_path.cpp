// TweenPath: the registry of named paths and the spline through their nodes.
#include "game/ui/tween_path.h"

#include <algorithm>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/loop/engine.h"

namespace {
// The registered paths belong to the scenes a reset of the engine tears down.
[[maybe_unused]] const bool g_resetHooked = [] {
    engine::Engine::resetting().Subscribe([] { TweenPath::paths.clear(); });
    return true;
}();
}  // namespace

using engine::Vector3;

std::string TweenPath::Lower(std::string_view name) {
    // Only ASCII letters change, so the bytes of other UTF-8 characters stay as they are.
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

void TweenPath::OnEnable() {
    if (m_PathName.empty()) return;
    const std::string key = Lower(m_PathName);
    auto it = paths.find(key);
    // An entry whose path was destroyed without being disabled gives way.
    if (it == paths.end() || !it->second) paths[key] = this;
}

void TweenPath::OnDisable() {
    // The name is freed whichever path holds it, as the scenes have always had it.
    if (!m_PathName.empty()) paths.erase(Lower(m_PathName));
}

TweenPath* TweenPath::Registered(std::string_view requestedName) {
    const std::string key = Lower(requestedName);
    auto it = paths.find(key);
    if (it != paths.end() && it->second) return it->second.get();
    engine::Debug::LogError("No path with that name (" + key +
                            ") exists! Are you sure you wrote it correctly?");
    return nullptr;
}

std::vector<Vector3>* TweenPath::GetPath(std::string_view requestedName) {
    TweenPath* path = Registered(requestedName);
    return path ? &path->m_Nodes : nullptr;
}

std::optional<std::vector<Vector3>> TweenPath::GetPathReversed(std::string_view requestedName) {
    TweenPath* path = Registered(requestedName);
    if (!path) return std::nullopt;
    return std::vector<Vector3>(path->m_Nodes.rbegin(), path->m_Nodes.rend());
}

Vector3 TweenPath::CRSpline::Interp(float t) const {
    // A segment needs four points; with fewer there is no curve, only the points themselves.
    if (pts.size() < 4) return pts.empty() ? Vector3::zero() : pts.front();
    const int sections = static_cast<int>(pts.size()) - 3;
    const int current =
        std::min(static_cast<int>(std::floor(t * static_cast<float>(sections))), sections - 1);
    const int segment = std::max(current, 0);
    const float u = t * static_cast<float>(sections) - static_cast<float>(segment);
    const Vector3 a = pts[static_cast<std::size_t>(segment)];
    const Vector3 b = pts[static_cast<std::size_t>(segment) + 1];
    const Vector3 c = pts[static_cast<std::size_t>(segment) + 2];
    const Vector3 d = pts[static_cast<std::size_t>(segment) + 3];
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) +
                   (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) + (-a + c) * u + 2.0f * b);
}
