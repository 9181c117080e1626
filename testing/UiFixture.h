// UiFixture: a bare runtime with the resource loader, the component factories and a UI root made from its template.
#pragma once

#include <gtest/gtest.h>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/CoreComponents.h"
#include "core/util/UtilityComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "app/UiHelper.h"
#include "ui/screens/UiComponents.h"
#include "world/registry/WorldData.h"

namespace kingdom::testing {

// No game-system object: sounds play nowhere and the overlay follows only the saving mark.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        WorldData::Reset();
        AbstractRoot::ResetStackGuides();
        LanguageSettings::SetCurrentLanguage(Languages::English);
        engine::Screen::Reset();
        engine::Time::SetTimeScale(1.0f);
        RegisterCoreComponents();
        RegisterUiComponents();
        RegisterUtilityComponents();
        engine::GameObject::Create("Resources")->AddComponent<ResourceLoad>();
        root = UiHelper::MakeRoot();
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override
    {
        AbstractRoot::ResetStackGuides();
        WorldData::Reset();
        LanguageSettings::SetCurrentLanguage(Languages::English);
        engine::Screen::Reset();
    }
    void Frames(int n, float dt = 0.125f)
    {
        for (int i = 0; i < n; ++i) {
            runtime.Step(dt);
        }
    }

    engine::Runtime runtime;
    AbstractRoot* root = nullptr;
};

} // namespace kingdom::testing
