// AchievementInfoDrawer: the medal by completion, the title and the text of one achievement, and cancelling a medal load.
#include "ui/screens/items_shops/missions/AchievementInfoDrawer.h"

#include "core/resources/SystemTextExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Fills the medal, title and text of one achievement, choosing each by whether the kind is
// completed. The child paths come from ReadFields and are looked up again on each access; an empty
// path or a missing child or component gives null, and Initialize then skips that part. The medal
// arrives later than the labels: iconLoad cancels the former request, then keeps the handle of the
// new one in iconLoadInfo so that a refill or the drawer's destruction can still cancel it.
template <class T>
T* achievementDrawerPart(const engine::GameObject& drawer, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : drawer.FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

} // namespace

void AchievementInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractWidget::ReadFields(fields);
    engine::Fields::Read(fields, "Icon", iconPath);
    engine::Fields::Read(fields, "TitleLabel", titleLabelPath);
    engine::Fields::Read(fields, "DescriptionLabel", descriptionLabelPath);
}

engine::UITexture* AchievementInfoDrawer::Icon() const
{
    return achievementDrawerPart<engine::UITexture>(GetGameObject(), iconPath);
}
engine::UILabel* AchievementInfoDrawer::TitleLabel() const
{
    return achievementDrawerPart<engine::UILabel>(GetGameObject(), titleLabelPath);
}
engine::UILabel* AchievementInfoDrawer::DescriptionLabel() const
{
    return achievementDrawerPart<engine::UILabel>(GetGameObject(), descriptionLabelPath);
}

void AchievementInfoDrawer::Initialize(AchievementData::Kind shown)
{
    kind = shown;
    AchievementData* achievement = WorldData::Achievement().get();
    // Without an achievement record, completed is false, so the uses of achievement under
    // completed below never meet a null pointer.
    const bool completed = achievement && achievement->IsCompleted(kind);
    if (engine::UITexture* icon = Icon()) {
        std::string name;
        // For None the name stays empty, and iconLoad turns an empty name into a hidden medal. A
        // completed kind without an icon name ends the same way.
        if (kind != AchievementData::Kind::None) {
            name = completed ? achievement->GetIconName(kind).value_or("") : std::string(blankIconName);
        }
        iconLoad(this, icon, name);
    }
    if (engine::UILabel* title = TitleLabel()) {
        std::optional<std::string> text = completed ? achievement->GetTitle(kind)
                                                    : SystemTextExt::GetText(SystemText::AchievementNotComplete);
        title->SetText(text.value_or(""));
    }
    if (engine::UILabel* description = DescriptionLabel()) {
        std::optional<std::string> text;
        if (achievement) {
            text = completed ? achievement->GetFinishMessage(kind) : achievement->GetDescription(kind);
        }
        // A missing text is written as an empty one, so a reused drawer doesn't keep the former
        // kind's words.
        description->SetText(GetKinsokuText(description, text).value_or(""));
    }
}

void AchievementInfoDrawer::iconLoad(engine::Component* owner, engine::UITexture* icon, const std::string& name)
{
    IconLoadCancel();
    // Stored before the empty check, so IconName() is empty after a medal was hidden here.
    iconName = name;
    if (name.empty()) {
        Hide();
        return;
    }
    iconLoadInfo = UiUtility::Icon(owner, icon, name, AssetBundleManager::FileType::EtcTexture, false);
}

// Doesn't cancel a load by itself; both iconLoad and the list cell call IconLoadCancel before it.
void AchievementInfoDrawer::Hide()
{
    if (engine::UITexture* icon = Icon()) {
        icon->SetEnabled(false);
        icon->SetMainTexture(nullptr);
    }
}

void AchievementInfoDrawer::IconLoadCancel()
{
    if (iconLoadInfo) {
        // The flag is set before the handle is dropped, because afterwards the drawer can no
        // longer reach the request.
        iconLoadInfo->Cancel = true;
        iconLoadInfo.reset();
    }
}

void AchievementInfoDrawer::OnDestroy()
{
    IconLoadCancel();
    AbstractWidget::OnDestroy();
}

} // namespace kingdom
