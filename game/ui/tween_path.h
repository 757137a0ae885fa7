// TweenPath: a named list of waypoints that scenes place for moving things along. Enabled paths
// register under their lower-cased name (the first one of a name wins), and the lookups hand out
// a path's nodes by name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"

class TweenPath : public engine::Component {
  public:
    // A Catmull-Rom spline through a copy of control points: the first and the last only steer
    // the ends, so a curve through n nodes takes n + 2 points.
    class CRSpline {
      public:
        std::vector<engine::Vector3> pts;
        explicit CRSpline(std::vector<engine::Vector3> points) : pts(std::move(points)) {}
        // The point at t in [0, 1] along the whole spline.
        engine::Vector3 Interp(float t) const;
    };

    // Editor values.
    bool m_Visible = false;
    std::string m_PathName;
    engine::Color m_PathColor{0, 1, 1, 1};
    std::vector<engine::Vector3> m_Nodes{engine::Vector3::zero(), engine::Vector3::zero()};

    // The registered paths by lower-cased name.
    static inline std::map<std::string, engine::Ref<TweenPath>, std::less<>> paths;

    std::vector<engine::Vector3>& Nodes() { return m_Nodes; }

    // The nodes of the path of that name (the path's own array, not a copy), or null with a
    // logged error when no such path is registered.
    static std::vector<engine::Vector3>* GetPath(std::string_view requestedName);
    // A new array of the nodes in reverse order, or none with a logged error.
    static std::optional<std::vector<engine::Vector3>> GetPathReversed(
        std::string_view requestedName);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static std::string Lower(std::string_view name);
    static TweenPath* Registered(std::string_view requestedName);
};
