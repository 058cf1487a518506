#pragma once

#include <string>

namespace lk {

/// The addresses of the assets that the start-up loads.
struct GameConfigVO {
    std::string jsonBinRef = "Assets/config/zh.bin";
    std::string jsonBinEnRef = "Assets/config/en.bin";
    std::string jsonBinJaRef = "Assets/config/ja.bin";
    /// Korean has no texts of its own and reads the English document; this one is never loaded.
    std::string jsonBinKoRef = "Assets/config/ko.bin";
    std::string sceneObjAtlasRef = "Assets/Atlas/scene.atlas";
    std::string roleAtlasRef = "Assets/Atlas/people.atlas";
    std::string wallAtlasRef = "Assets/Atlas/walls.atlas";
    std::string mapTilesAssetPrefix = "Assets/Tiledmap/tiles/";
    std::string levelMapAssetPrefix = "Assets/LevelMap/";
};

} // namespace lk
