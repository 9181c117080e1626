// Sprite atlases: registered ones, ones read from their resource, and unknown names.
#include "platform/widgets/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/engine/Resources.h"

namespace engine::sprite_atlas_test {
namespace {

// Writes a small atlas resource into a temporary folder, points Resources at it, and checks
// lookups by file and by registration. The atlas table and resource root outlive the test, so both
// are reset around it.
TEST(SpriteAtlasTest, AtlasesComeFromRegistrationOrTheirResource)
{
    // The process id keeps test runs at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("sprite_atlas_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Atlases");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Find reads it.
    std::ofstream(dir / "Atlases" / "Main.json")
        << R"({"sprites": [{"name": "button_red", "width": 120, "height": 48}, {"width": 3}]})";
    Resources::SetRoot(dir.string());
    // Drops atlases left by earlier tests, which Find would return instead of reading the file.
    SpriteAtlas::Clear();

    const SpriteAtlas* main = SpriteAtlas::Find("Main");
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->Sprites().size(), 1u); // the entry without a name is dropped
    EXPECT_EQ(main->GetSprite("button_red")->Width, 120);
    EXPECT_EQ(main->GetSprite("nope"), nullptr);
    EXPECT_EQ(SpriteAtlas::Find("Missing"), nullptr);

    SpriteAtlas icons("Icons");
    icons.AddSprite({"star", 16, 16});
    icons.AddSprite({"star", 32, 30}); // replaces
    SpriteAtlas::Register(std::move(icons));
    EXPECT_EQ(SpriteAtlas::Find("Icons")->GetSprite("star")->Height, 30);

    SpriteAtlas::Clear();
    Resources::SetRoot("");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace engine::sprite_atlas_test
