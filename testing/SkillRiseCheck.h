// ExpectTheRiseStaysMarked: for the result screens' tests: frames until a counted skill rises, then the check that its level keeps the warning colour frame after frame.
#pragma once

#include <cstddef>
#include <functional>

#include <gtest/gtest.h>

#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/SkillInfoDrawer.h"

namespace kingdom::testing {

// The panel counts slot index + 1 from level 1: its level label starts in the template's colour;
// frames (one a call of `frame`, ten at most) until the copy reaches level 2; on that frame and the
// next two the label shows the warning colour.
template <class Panel>
void ExpectTheRiseStaysMarked(const Panel& panel, size_t index, const std::function<void()>& frame)
{
    const SkillInfoDrawer* drawer = panel.GetSkillDrawer(index);
    ASSERT_NE(drawer, nullptr);
    const engine::UILabel* level = drawer->LevelLabel();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(panel.CountedSkill(index).Level(), 1);
    EXPECT_NE(level->Color(), AbstractRoot::WarningTextColor) << "below the top in the template's colour";
    for (int i = 0; i < 10 && panel.CountedSkill(index).Level() < 2; ++i) {
        frame();
    }
    ASSERT_EQ(panel.CountedSkill(index).Level(), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(level->Color(), AbstractRoot::WarningTextColor) << "frame " << i << " after the rise";
        frame();
    }
}

} // namespace kingdom::testing
