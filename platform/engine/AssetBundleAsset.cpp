// AssetBundleAsset: the check of each kind's data and the destruction of an asset.
#include "platform/engine/AssetBundleAsset.h"

#include <cmath>
#include <cstring>

#include "platform/codec/Json.h"
#include "platform/engine/Texture2D.h"

namespace engine {

namespace {

uint32_t ReadBigEndian32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Width and height from the PNG signature and the IHDR chunk that must follow it.
bool ReadPngSize(std::span<const uint8_t> data, int32_t& width, int32_t& height)
{
    static constexpr uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data.size() < 8 + 8 + 13 || std::memcmp(data.data(), signature, 8) != 0) {
        return false;
    }
    const uint8_t* chunk = data.data() + 8;
    if (ReadBigEndian32(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0) {
        return false;
    }
    const uint32_t w = ReadBigEndian32(chunk + 8);
    const uint32_t h = ReadBigEndian32(chunk + 12);
    // PNG limits each side to 2^31 - 1 and forbids 0.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
        return false;
    }
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
    return true;
}

} // namespace

AssetBundleAsset::AssetBundleAsset(std::string name, Kind kind, std::vector<uint8_t> data)
    : name(std::move(name)), kind(kind), data(std::move(data))
{
}

std::shared_ptr<AssetBundleAsset> AssetBundleAsset::Create(std::string name, Kind kind, std::vector<uint8_t> data)
{
    std::shared_ptr<AssetBundleAsset> asset(new AssetBundleAsset(std::move(name), kind, std::move(data)));
    if (kind == Kind::Texture) {
        return ReadPngSize(asset->data, asset->width, asset->height) ? asset : nullptr;
    }
    if (kind != Kind::Json && kind != Kind::Scene && kind != Kind::Sound) {
        return nullptr;
    }
    // The bounded parse: a bundle is outside input, and a tree nested without end would exhaust the
    // stack when it is later copied or freed.
    std::optional<JsonValue> parsed = Json::Parse(asset->Text());
    if (!parsed) {
        return nullptr;
    }
    JsonValue& tree = *parsed;
    if (kind == Kind::Scene) {
        const auto objects = tree.is_object() ? tree.find("objects") : tree.end();
        if (!tree.is_object() || objects == tree.end() || !objects->is_array()) {
            return nullptr;
        }
    } else if (kind == Kind::Sound) {
        const auto length = tree.is_object() ? tree.find("length") : tree.end();
        if (!tree.is_object() || length == tree.end() || !length->is_number()) {
            return nullptr;
        }
        const double seconds = length->get<double>();
        if (!std::isfinite(seconds) || seconds < 0) {
            return nullptr;
        }
        asset->length = static_cast<float>(seconds);
    }
    asset->json = std::make_shared<const nlohmann::ordered_json>(std::move(tree));
    return asset;
}

std::shared_ptr<Texture2D> AssetBundleAsset::TextureOf(const std::shared_ptr<Object>& loaded)
{
    if (auto texture = std::dynamic_pointer_cast<Texture2D>(loaded)) {
        return texture;
    }
    auto asset = std::dynamic_pointer_cast<AssetBundleAsset>(loaded);
    return asset ? asset->Texture() : nullptr;
}

std::shared_ptr<Texture2D> AssetBundleAsset::Texture() const
{
    if (kind != Kind::Texture || destroyed) {
        return nullptr;
    }
    if (!textureDecoded) {
        textureDecoded = true;
        auto picture = std::make_shared<Texture2D>(1, 1);
        if (picture->LoadImage(data)) {
            picture->SetName(name);
            texture = std::move(picture);
        }
    }
    return texture;
}

void AssetBundleAsset::Destroy()
{
    if (destroyed) {
        return;
    }
    destroyed = true;
    data.clear();
    data.shrink_to_fit();
    json.reset();
    texture.reset();
    width = height = 0;
    length = 0;
    // Handles to a destroyed asset read null, as they do for any destroyed engine object.
    Token()->alive = false;
}

} // namespace engine
