// QuillonMobileBase: what every backend of the advertisement SDK wrapper shares: making sure the
// callback object exists, the wrapper's log line, and the banner enums.
#pragma once

#include <string>
#include <string_view>

class QuillonMobileBase {
  public:
    // Banner position on the screen.
    enum class AdPosition : int {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        Centered = 3,
        BottomLeft = 4,
        BottomCenter = 5,
        BottomRight = 6,
    };
    // Banner height.
    enum class AdSize : int {
        H_50 = 50,
        H_90 = 90,
        H_250 = 250,
        H_280 = 280,
    };

    // Creates the callback object "QuillonMobile" when it does not exist yet.
    static void InitManager();
    // Logs "Quillon->" followed by the text.
    static void QuillonLog(std::string_view text);
    // Sign in with Apple is not offered by this wrapper.
    static void _LoginUseAppleSign() {}

    // The enum name of a position ("BottomCenter"), as the banner log line shows it.
    static std::string PositionName(AdPosition position);
};
