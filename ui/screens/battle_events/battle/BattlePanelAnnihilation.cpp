// BattlePanel: the annihilation item: the kind of battle and its item and shop, the button, the confirmation or the shop, the use with the white fade, and the forced win.
#include "ui/screens/battle_events/battle/BattlePanel.h"

#include "battle/BattleData.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "economy/ItemData.h"
#include "economy/ShopData.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/FadePanel.h"

namespace kingdom {

// ---- The kind of battle ----

int32_t BattlePanel::annihilationTarget() const
{
    if (!battleData) {
        return 0;
    }
    // The order of the checks settles battles that answer to more than one kind: a match that also
    // counts as a boss battle takes the match item, because the first hit returns.
    if (battleData->IsMatch()) {
        return annihilationTargetMatch;
    }
    if (battleData->IsBoss()) {
        return annihilationTargetBoss;
    }
    // Monster and mofu battles share one kind, so they share one item and one shop.
    if (battleData->IsMonster() || battleData->IsMofu()) {
        return annihilationTargetMonster;
    }
    if (battleData->IsPvp()) {
        return annihilationTargetPvp;
    }
    return 0;
}

// Finds the item by its effect value, which holds the battle kind for rows of type Annihilation:
// in a boss battle the kind is 2, so a row with effect value 2.0 truncates to 2 and matches. The
// first match in table order wins. The pointer is borrowed from the master table, so the caller
// must not delete it.
const MasterItem* BattlePanel::annihilationItem() const
{
    const int32_t target = annihilationTarget();
    if (target == 0) {
        return nullptr;
    }
    for (const std::shared_ptr<MasterItem>& row : Master::Item()) {
        if (row && row->Type() == ItemType::Annihilation && EngineUtility::TruncToInt(row->EffectValue()) == target) {
            return row.get();
        }
    }
    return nullptr;
}

// Turns the kind into a shop id through the same constants as the item search, so a new kind needs
// a case here as well as a branch in annihilationTarget.
uint32_t BattlePanel::annihilationItemShopId() const
{
    switch (annihilationTarget()) {
    case annihilationTargetMatch:
        return ShopData::AnnihilationMatchChargesShopId;
    case annihilationTargetBoss:
        return ShopData::AnnihilationBossChargesShopId;
    case annihilationTargetMonster:
        return ShopData::AnnihilationMonsterChargesShopId;
    case annihilationTargetPvp:
        return ShopData::AnnihilationPvPChargesShopId;
    default:
        return 0;
    }
}

// ---- The button ----

void BattlePanel::initializeAnnihilationButton()
{
    engine::GameObject* button = AnnihilationButton();
    if (!button) {
        return;
    }
    if (!battleData || !battleData->IsPlayerBattle()) {
        button->SetActive(false);
        return;
    }
    const MasterItem* item = annihilationItem();
    // Set in both directions because this runs again after a use and after the shop closes, not
    // just once.
    button->SetActive(item != nullptr);
    if (!item) {
        return;
    }
    if (ItemInfoDrawer* drawer = button->GetComponent<ItemInfoDrawer>()) {
        const HumanData* player = playerData();
        // The count is a snapshot taken here, so the button shows a new amount only when this
        // method runs again.
        drawer->Initialize(ItemData(item->Id(), UiUtility::OwnedCount(player, item->Id())));
    }
}

void BattlePanel::AnnihilationButtonClick()
{
    // The overlay stays active from the start of the white fade until EndFade, so a second click
    // during a running use stops here and cannot spend another item.
    if (!IsShowAttackMenu() || IsFadePanel()) {
        return;
    }
    annihilationConfirm();
    playSE("se_ok");
}

void BattlePanel::annihilationConfirm()
{
    const MasterItem* item = annihilationItem();
    AbstractRoot* root = Root();
    if (!item || !root) {
        return;
    }
    HumanData* player = playerData();
    const int32_t owned = UiUtility::OwnedCount(player, item->Id());
    const std::string name = item->Name().value_or("");
    // The callbacks below can run after the panel is gone, so they hold this reference and check
    // it instead of capturing the bare pointer.
    const engine::Ref<BattlePanel> self(this);
    // With none owned the click leads to the shop, or to a plain alert when that shop does not
    // exist for the player. Neither path spends anything.
    if (owned <= 0) {
        const uint32_t shopId = annihilationItemShopId();
        if (ShopData(shopId, player).IsExist()) {
            root->AddShopPanel(shopId, [self] {
                if (BattlePanel* p = self.Get()) {
                    p->annihilationShopClosed();
                }
            });
            return;
        }
        root->AddSmallAlertPanel(StringExt::FormatText(SystemTextExt::Text(SystemText::DontHaveFormat2), {name}),
                                 AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), &GetGameObject(),
                                                         std::string("alertOKButtonClick"), true,
                                                         AtlasImage::button_foot_green, false, true));
        return;
    }
    // battleData needs no check here: an item was found, so the kind was not 0, which requires a
    // battle.
    const bool contest = battleData->IsMatch() || battleData->IsPvp();
    const std::string warning = StringExt::FormatText(
        SystemTextExt::Text(contest ? SystemText::AnnihilationConfirmMatch : SystemText::AnnihilationConfirm), {name});
    root->AddItemUseConfirmPanel(
        ItemData(item->Id(), owned),
        [self](const ItemData& used) {
            if (BattlePanel* p = self.Get()) {
                p->useAnnihilationItem(used);
            }
        },
        warning, SystemTextExt::Text(SystemText::Yes), SystemTextExt::Text(SystemText::No), nullptr, std::nullopt, nullptr);
}

void BattlePanel::annihilationShopClosed() { initializeAnnihilationButton(); }

// ---- The use ----

void BattlePanel::useAnnihilationItem(const ItemData& item)
{
    if (!item.IsExist()) {
        return;
    }
    if (AbstractRoot* root = Root()) {
        root->SetAutoNowLoading(false);
    }
    if (HumanData* player = playerData()) {
        // The item is spent before the fade starts, while the win follows only when the fade has
        // finished.
        player->AddItem(item.id, -1);
    }
    const engine::Ref<BattlePanel> self(this);
    StartFadeOut(
        [self] {
            if (BattlePanel* p = self.Get()) {
                p->fadeOutFinished();
            }
        },
        0.5f);
    // Must come after the item is taken, so that the button shows the reduced count.
    initializeAnnihilationButton();
    playSE("se_firebreath");
}

// Forces the win while the screen is fully white, 0.5 seconds after the use, then clears the white
// over another 0.25 seconds.
void BattlePanel::fadeOutFinished()
{
    forceFinish(static_cast<int32_t>(BattleData::Result::Win), true);
    const engine::Ref<BattlePanel> self(this);
    StartFadeIn(
        [self] {
            if (BattlePanel* p = self.Get()) {
                p->fadeInFinished();
            }
        },
        0.25f);
}

void BattlePanel::fadeInFinished()
{
    // The use switched the automatic loading overlay off for the fade; the result and its save
    // show it again.
    if (AbstractRoot* root = Root()) {
        root->SetAutoNowLoading(true);
    }
    // Deactivating the overlay makes IsFadePanel false again, which the button's click check
    // depends on.
    EndFade();
}

// ---- The fade overlay ----

FadePanel* BattlePanel::Fade() const
{
    engine::GameObject* o = child(fadePanelPath);
    return o ? o->GetComponent<FadePanel>() : nullptr;
}

bool BattlePanel::IsFadePanel() const
{
    // Tests whether the overlay object is active, not how opaque it is, so it is already true at
    // the first moment of a fade.
    const FadePanel* fade = Fade();
    return fade && fade->GetGameObject().ActiveSelf();
}

void BattlePanel::initializeFadePanel()
{
    if (FadePanel* fade = Fade()) {
        // White is set once here, and both fades use it. The overlay then starts inactive so that
        // it does not count as a running fade.
        fade->Initialize(engine::Color{1, 1, 1, 1});
        fade->GetGameObject().SetActive(false);
    }
}

void BattlePanel::StartFadeOut(FadeFinishDelegate fadeFinishDelegate, float duration)
{
    if (FadePanel* fade = Fade()) {
        fade->GetGameObject().SetActive(true);
        // The names are opposite on purpose: the screen fades out as the white overlay fades in,
        // and StartFadeIn calls FadeOut for the same reason.
        fade->FadeIn(std::move(fadeFinishDelegate), duration, 0);
    }
}

void BattlePanel::StartFadeIn(FadeFinishDelegate fadeFinishDelegate, float duration)
{
    if (FadePanel* fade = Fade()) {
        // The overlay is still active after a fade out, but activating it again lets this fade
        // also be started on its own.
        fade->GetGameObject().SetActive(true);
        fade->FadeOut(std::move(fadeFinishDelegate), duration, 0);
    }
}

void BattlePanel::EndFade()
{
    if (FadePanel* fade = Fade()) {
        fade->GetGameObject().SetActive(false);
    }
}

} // namespace kingdom
