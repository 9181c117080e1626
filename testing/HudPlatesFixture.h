// HudPlatesFixture: the field root with its HUD over a small kingdom, a scene camera, and creature actors shown with a visible body and a plate anchor, for the name plates and markers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "field/Animal.h"
#include "field/actors/Human.h"
#include "field/cameras/VisibleInCameraListener.h"
#include "field/models/AnimalModel.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "talk/TalkData.h"
#include "testing/AreaRootFixture.h"
#include "testing/CreatureActors.h"
#include "testing/WorldFixture.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom::testing {

class HudPlatesFixture : public AreaRootFixture {
protected:
    void SetUp() override
    {
        randomState = engine::Random::GetState();
        AreaRootFixture::SetUp();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        WorldData::SaveCurrentAreaName(AreaName::area_port1);
        engine::GameObject::Create("GameSystem")->AddComponent<GameSystem>();
        engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
        area->AddMainPanel();
        hud = area->MainPanel();
        ASSERT_NE(hud, nullptr);
        // The game-system object and the HUD start, as they do before anything else in the game.
        Frames(1);
    }
    void TearDown() override
    {
        // The actors go before their records do.
        for (engine::Ref<engine::GameObject>& actor : actors) {
            if (engine::GameObject* object = actor.Get()) {
                engine::DestroyImmediate(object);
            }
        }
        TalkData::ResetClassState();
        AreaRootFixture::TearDown();
        // The game-system object switched the draws to the shared stream; both go back as the
        // test found them, for the tests after it.
        EngineUtility::ResetRandomForTests();
        engine::Random::SetState(randomState);
    }

    // The configured name-plate category.
    static void SetCategory(int32_t category) { GameSystem::Instance()->SaveDataInfo()->SetNamePlateCategory(category); }

    // The record's actor of that kind, initialised, with a body model seen by the camera and the
    // plate anchor "nameplate" at the given height.
    template <class T = Human>
    T* Show(AnimalData& record, const engine::Vector3& at = {})
    {
        AnimalDataTestAccess::SetNowPoint(record, std::make_shared<GamePoint>(AreaName::area_port1));
        T* actor = ShowActor<T>(record, at);
        actor->initializeAnimalModel();
        engine::GameObject* model = engine::GameObject::Create("model", &actor->GetGameObject());
        engine::GameObject* body = engine::GameObject::Create("body", model);
        body->AddComponent<engine::SkinnedMeshRenderer>();
        body->AddComponent<VisibleInCameraListener>();
        engine::GameObject::Create("nameplate", model)->GetTransform().SetPosition(at + engine::Vector3(0, 2, 0));
        actor->GetAnimalModel()->SetRootModel(model);
        actors.emplace_back(&actor->GetGameObject());
        return actor;
    }
    std::shared_ptr<HumanData> Citizen(const std::string& name, uint32_t familyId = 0)
    {
        return AddKingdomCitizen(name, 30, ProfileData::SexCode::Female, familyId);
    }

    AreaMainPanel* hud = nullptr;
    HumanData* player = nullptr;
    std::vector<engine::Ref<engine::GameObject>> actors;
    engine::Random::State randomState;
};

} // namespace kingdom::testing
