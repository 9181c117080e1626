// AssetBundleAsset: one named asset taken out of an asset bundle: a JSON tree, a scene, a PNG texture or a sound stand-in.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Object.h"

namespace engine {

class Texture2D;

// Held by std::shared_ptr: the bundle that loaded it and whoever uses it. Unloading its bundle with
// all its objects destroys it: its data is dropped, IsDestroyed() turns true and Ref handles read null.
class AssetBundleAsset : public Object {
public:
    // Stored as one byte in the bundle file.
    enum class Kind : uint8_t {
        Json = 1,    // any JSON value: templates, animation controllers, tables
        Scene = 2,   // a scene: {"objects": [...]}, the form of a "Scenes/<name>" resource
        Texture = 3, // a PNG image
        Sound = 4,   // a sound stand-in: {"length": seconds}
    };

    static bool IsKnownKind(uint8_t value) { return value >= 1 && value <= 4; }

    // Checks the data against its kind; null when it does not fit (malformed JSON, a scene without
    // an "objects" array, a PNG without a valid header, a sound without a non-negative length).
    static std::shared_ptr<AssetBundleAsset> Create(std::string name, Kind kind, std::vector<uint8_t> data);

    const std::string& Name() const { return name; }
    Kind GetKind() const { return kind; }
    std::span<const uint8_t> Bytes() const { return data; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(data.data()), data.size()}; }
    // The tree of a Json, Scene or Sound asset; null for a texture and once destroyed.
    std::shared_ptr<const nlohmann::ordered_json> Json() const { return json; }
    // The image size of a texture; 0 otherwise.
    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    // The decoded picture of a texture, named after the asset, made at the first call; null for
    // other kinds, undecodable data and once destroyed.
    std::shared_ptr<Texture2D> Texture() const;
    // The picture a load delivered: a texture itself, or the decoded picture of a texture asset.
    static std::shared_ptr<Texture2D> TextureOf(const std::shared_ptr<Object>& loaded);
    // Seconds of a sound; 0 otherwise.
    float Length() const { return length; }

    bool IsDestroyed() const { return destroyed; }
    // Drops the data and marks the asset destroyed (its bundle was unloaded with all its objects).
    void Destroy();

private:
    AssetBundleAsset(std::string name, Kind kind, std::vector<uint8_t> data);

    std::string name;
    Kind kind;
    std::vector<uint8_t> data;
    std::shared_ptr<const nlohmann::ordered_json> json;
    int32_t width = 0;
    int32_t height = 0;
    float length = 0;
    mutable std::shared_ptr<Texture2D> texture;
    mutable bool textureDecoded = false;
    bool destroyed = false;
};

} // namespace engine
