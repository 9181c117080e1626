// Tests of the model loaders: names that never load, a resource load finished before Load returns, a late delivery after the loader is gone, disposal, and the loading check over a list.
#include "field/models/ModelLoader.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/resources/ResourceLoad.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Texture2D.h"

namespace kingdom::model_loader_test {
namespace {

// Drives the loaders through the three ways a load can go: refused, delivered inside Load, and
// delivered late. The fixture constructs its runtime before SetUp creates the object carrying
// ResourceLoad, which the resource tests load through. The late case swaps in a delegate that
// stores the callback, so the test decides when delivery happens.
class ModelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::GameObject::Create("Resources")->AddComponent<ResourceLoad>(); }
    engine::Runtime runtime;
};

TEST_F(ModelLoaderTest, AnEmptyNameOrNoLoadFunctionNeverLoads)
{
    int calls = 0;
    ModelLoader empty("", [&](std::string_view, AssetBundleManager::FinishDelegate) { ++calls; });
    empty.Load();
    EXPECT_FALSE(empty.IsLoading());
    // The nullptr becomes an empty std::function, which Load tests before calling.
    ModelLoader none("face", nullptr);
    none.Load();
    EXPECT_FALSE(none.IsLoading());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(none.UpdateCheck("other"));
    EXPECT_FALSE(none.UpdateCheck("face"));
}

TEST_F(ModelLoaderTest, AResourceTextureHasArrivedWhenLoadReturnsAndOutlivesTheDisposedLoader)
{
    HumanFaceTextureLoader loader("Texture/icon_loading1");
    loader.Load();
    EXPECT_FALSE(loader.IsLoading());
    const std::shared_ptr<engine::Texture2D> texture = loader.Texture();
    ASSERT_NE(texture, nullptr);
    // A width above 1 shows that the decoded picture has replaced the 1 by 1 placeholder.
    EXPECT_GT(texture->Width(), 1);
    // The local shared pointer taken earlier keeps the texture alive while the loader drops its
    // own.
    loader.Dispose();
    EXPECT_EQ(loader.Texture(), nullptr);
    EXPECT_EQ(loader.ModelObject(), nullptr);
    EXPECT_GT(texture->Width(), 1) << "the shared texture is not destroyed";

    AnimalFaceTextureLoader missing("Texture/no_such_face");
    missing.Load();
    // A failed load still delivers null, which ends the loading state.
    EXPECT_FALSE(missing.IsLoading());
    EXPECT_EQ(missing.Texture(), nullptr);
}

TEST_F(ModelLoaderTest, ALateDeliveryWaitsAndOneAfterTheLoaderIsGoneIsDropped)
{
    std::vector<AssetBundleManager::FinishDelegate> waiting;
    const auto later = [&](std::string_view, AssetBundleManager::FinishDelegate finish) { waiting.push_back(std::move(finish)); };
    auto loader = std::make_unique<ModelLoader>("face", later);
    loader->Load();
    EXPECT_TRUE(loader->IsLoading());
    const std::array<const ILoadingCheck*, 3> list{nullptr, loader.get(), nullptr};
    EXPECT_TRUE(ModelLoadExtensions::IsLoading(list));
    // No delivery has come yet, so disposal alone must turn both loading checks false.
    loader->Dispose();
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_FALSE(ModelLoadExtensions::IsLoading(list));
    // From here the raw pointer inside list dangles, so list must not be read again.
    loader.reset();
    ASSERT_EQ(waiting.size(), 1u);
    // The stored callback outlives its loader; its weak pointer no longer locks, so the texture is
    // discarded without touching freed memory.
    waiting.front()(std::make_shared<engine::Texture2D>(2, 2));

    const std::array<const ILoadingCheck*, 2> nulls{nullptr, nullptr};
    EXPECT_FALSE(ModelLoadExtensions::IsLoading(nulls));
    EXPECT_FALSE(ModelLoadExtensions::IsLoading({}));
}

} // namespace
} // namespace kingdom::model_loader_test
