// FrameMilliseconds: the scaled time of each frame in whole milliseconds, for the countdowns that
// are kept in whole milliseconds. The fraction of a millisecond that a frame leaves over is carried
// into the next, so that 90 s of play take 90000 ms off a countdown however the frames fall.
#pragma once

class FrameMilliseconds {
  public:
    // The whole milliseconds of this frame's scaled time, the fractions left by earlier frames
    // included. Call it once per frame, whether or not the countdown runs in that frame.
    int Take();

  private:
    double carry = 0.0;
};
