// AreaRootFixture: the UI fixture with the field's root made as the area controller makes it, over a small kingdom.
#pragma once

#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/LoginBonusChecked.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"

namespace kingdom::testing {

class AreaRootFixture : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        engine::DestroyImmediate(&root->GetGameObject());
        engine::GameObject* uiRoot = ResourceLoad::Widget("UI Root");
        ASSERT_NE(uiRoot, nullptr);
        uiRoot->SetName("UI Root");
        area = uiRoot->AddComponent<AreaRoot>();
        root = area;
        ASSERT_EQ(AreaRoot::FindAreaRoot(), area);
        MakeSmallKingdom(5);
        MarkLoginBonusChecked();
    }

    AreaRoot* area = nullptr;
};

} // namespace kingdom::testing
