// QuillonMobVersion: the version of the advertisement SDK wrapper. It is not sent to the SDK.
#pragma once

class QuillonMobVersion {
  public:
    static constexpr const char* Ad_Version = "1.4.7";
};
