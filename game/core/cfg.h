// Global constants of the game: timings of the idle economy, default volumes, the 1080 x 2160
// design canvas, and the screen-derived measures with the canvas-to-screen conversions.
#pragma once

#include "engine/core/math/vector3.h"

class Cfg {
  public:
    // Debug starting values, English as the language and the advertisement shortcut.
    static constexpr bool IsDebug = false;

    // The design canvas in canvas units, and its corners measured from its centre.
    static constexpr engine::Vector3 CanvasResolution{1080.0f, 2160.0f, 0.0f};
    static constexpr engine::Vector3 CanvasRightTop{540.0f, 1080.0f, 0.0f};
    static constexpr engine::Vector3 CanvasLeftBottom{-540.0f, -1080.0f, 0.0f};
    static constexpr float DevelopWidth = 1080.0f;
    static constexpr float DevelopHeigh = 2160.0f;
    static constexpr float DevelopRate = DevelopWidth / DevelopHeigh;

    // The screen measures below are taken from engine::Screen once, at the first call of any of
    // them, and are not updated afterwards: the screen must have its final size by then.
    // The screen's centre in pixels.
    static const engine::Vector3& screenCenter();
    // Canvas units per screen pixel, (1080 / W, 2160 / H, 0).
    static const engine::Vector3& CanvasToScreenScaler();
    static int curScreenHeight();
    static int curScreenWidth();
    // W / H.
    static float ScreenRate();
    // The screen's width in canvas units when its height fills the canvas: 2160 * W / H.
    static float curScreenWidthPixel();

    // Default volumes.
    static constexpr float MusicVolume = 0.5f;
    static constexpr float SoundVolume = 0.75f;

    // Timings of the idle economy; the "Time" values in ms are added per boost.
    static constexpr int AutoMergeTime = 300000;      // ms of automatic merging
    static constexpr int AutoMergeTimeSpan = 1;       // s between automatic merges
    static constexpr int FreeGunTime = 30;            // s between free-gun drops
    static constexpr int ShowBoxTime = 5;             // s before a dropped box opens by itself
    static constexpr int MergeTipTime = 20;           // s between merge hints
    static constexpr int ProfitQuickenTime = 120000;  // ms of five-fold income speed
    static constexpr int DoubleProfitTime = 300000;   // ms of double income
    static constexpr int SupplyBoxTimeSpan = 90000;   // ms the main-page supply box stays hidden
    static constexpr int SupplyBoxLifeTime = 30000;   // ms the main-page supply box stays shown
    static constexpr int GunStoreAdTime = 300000;     // ms of the gun-store advertisement cool-down
    static constexpr int GunSupplyBoxNum = 4;         // guns dropped per bought gun supply box
    static constexpr int FreeChallengeCount = 3;      // free challenge tries per day

    // A position on the design canvas, measured from its centre, in screen pixels.
    static engine::Vector3 CanvasPositionToScreenPosition(engine::Vector3 canvasPosition);
    // The inverse: a screen pixel position on the canvas, measured from its centre.
    static engine::Vector3 ScreenPositionToCanvasPosition(engine::Vector3 screenPosition);

    // Takes the screen measures again from engine::Screen. The game never needs it, since the
    // measures are taken at first use; tests call it after engine::Screen::SetSize to try
    // several screens in one run.
    static void Init();
};
