// SpriteAtlas: sprite lookups and the table of known atlases.
#include "platform/widgets/SpriteAtlas.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Resources.h"

namespace engine {

namespace {
// Holds the known atlases in one table for the whole process and looks up sprites inside an atlas
// by name. Find serves a stored atlas or builds one from its resource, passing the sprites through
// AddSprite so that duplicates are settled there. Atlases are owned by the table: Clear, or
// registering the same name, ends the life of pointers handed out earlier.
std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>>& Atlases()
{
    static std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> atlases;
    return atlases;
}
} // namespace

const SpriteAtlas::Entry* SpriteAtlas::GetSprite(std::string_view spriteName) const
{
    for (const Entry& e : sprites) {
        if (e.Name == spriteName) {
            return &e;
        }
    }
    return nullptr;
}

void SpriteAtlas::AddSprite(Entry entry)
{
    for (Entry& e : sprites) {
        if (e.Name == entry.Name) {
            // Overwrites in place, so the sprite keeps its position in the list.
            e = std::move(entry);
            return;
        }
    }
    // Growing the vector may move the entries, so Entry pointers taken before this can dangle.
    sprites.push_back(std::move(entry));
}

const SpriteAtlas* SpriteAtlas::Find(std::string_view atlasName)
{
    if (atlasName.empty()) {
        return nullptr;
    }
    auto& atlases = Atlases();
    if (auto it = atlases.find(atlasName); it != atlases.end()) {
        return it->second.get();
    }
    auto data = Resources::LoadJson("Atlases/" + std::string(atlasName));
    if (!data || !data->is_object()) {
        // Nothing is stored on failure, so a later call looks for the resource again.
        return nullptr;
    }
    auto atlas = std::make_unique<SpriteAtlas>(std::string(atlasName));
    if (auto list = data->find("sprites"); list != data->end() && list->is_array()) {
        for (const auto& s : *list) {
            Entry e;
            Fields::Read(s, "name", e.Name);
            Fields::Read(s, "width", e.Width);
            Fields::Read(s, "height", e.Height);
            if (e.Name.empty()) {
                Debug::LogWarning("atlas '" + std::string(atlasName) + "' has a sprite without a name");
                continue;
            }
            // If a resource repeats a name, the last entry wins.
            atlas->AddSprite(std::move(e));
        }
    }
    // Taken before the unique_ptr is moved; the atlas itself stays where it is on the heap.
    const SpriteAtlas* found = atlas.get();
    atlases.emplace(std::string(atlasName), std::move(atlas));
    return found;
}

void SpriteAtlas::Register(SpriteAtlas atlas)
{
    std::string key = atlas.Name();
    Atlases()[key] = std::make_unique<SpriteAtlas>(std::move(atlas));
}

void SpriteAtlas::Clear() { Atlases().clear(); }

} // namespace engine
