// GunImages: the gun icons under "Images/Guns/" + `PName` for every gun of the merge table, drawn
// on first load with the silhouette of the gun's type (from the combat table) and the colour of
// its level.
#pragma once

#include <string>
#include <vector>

namespace content {

class GunImages {
  public:
    static constexpr const char* kPath = "Images/Guns/";

    // Registers one lazily drawn sprite per row of `枪械合成`; nothing is drawn until loaded.
    static void Register();
    // The registered paths, in gun id order.
    static std::vector<std::string> Paths();
};

}  // namespace content
