// QuillonMobileBase: the shared log line and the callback object's creation.
#include "game/services/quillon_mobile_base.h"

#include <string>

#include "engine/log/debug.h"
#include "game/services/quillon_mobile_manger.h"

void QuillonMobileBase::InitManager() { QuillonMobileManger::Instance(); }

void QuillonMobileBase::QuillonLog(std::string_view text) {
    engine::Debug::Log("Quillon->" + std::string(text));
}

std::string QuillonMobileBase::PositionName(AdPosition position) {
    switch (position) {
        case AdPosition::TopLeft:
            return "TopLeft";
        case AdPosition::TopCenter:
            return "TopCenter";
        case AdPosition::TopRight:
            return "TopRight";
        case AdPosition::Centered:
            return "Centered";
        case AdPosition::BottomLeft:
            return "BottomLeft";
        case AdPosition::BottomCenter:
            return "BottomCenter";
        case AdPosition::BottomRight:
            return "BottomRight";
    }
    // A value outside the enum is shown as its number, as the enum's text form would.
    return std::to_string(static_cast<int>(position));
}
