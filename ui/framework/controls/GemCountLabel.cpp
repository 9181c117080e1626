// GemCountLabel: follows the balance each frame; a rise counts towards the gem achievement.
#include "ui/framework/controls/GemCountLabel.h"

#include "core/util/StringExt.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "server/account/TovikGem.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Polls the gem balance every frame and acts only when it differs from the last reading. Format
// and callback are stored before the first reading, which already uses the format but does not
// call the callback.
void GemCountLabel::Initialize(std::optional<std::string> format, CountChangeDelegate onChange)
{
    labelFormat = std::move(format);
    countChangeDelegate = std::move(onChange);
    updateGemCount(true);
}

engine::UILabel* GemCountLabel::label() const { return GetGameObject().GetComponent<engine::UILabel>(); }

void GemCountLabel::Update() { updateGemCount(false); }

void GemCountLabel::updateGemCount(bool isFirst)
{
    const int32_t n = TovikGem::GetGemCount();
    if (n == gemCount) {
        return;
    }
    const int32_t previous = gemCount;
    // Stored before the callback runs, so GemCount gives the new balance inside it.
    gemCount = n;
    // The starting -1 marks no reading yet, so the opening balance earns nothing. A rise from 100
    // to 130 adds 30; a fall adds nothing.
    if (previous >= 0 && n > previous) {
        if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
            achievement->UpdateCount(AchievementData::Condition::Gem, n - previous);
        }
    }
    if (engine::UILabel* text = label()) {
        text->SetText(labelFormat ? StringExt::FormatText(*labelFormat, {std::to_string(n)}) : std::to_string(n));
    }
    if (!isFirst && countChangeDelegate) {
        countChangeDelegate();
    }
}

} // namespace kingdom
