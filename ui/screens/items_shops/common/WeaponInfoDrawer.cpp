// WeaponInfoDrawer: one weapon's icon, texts, gauge and favourite mark, with the icon load that a newer weapon cancels; EquipWeaponInfoDrawer: the player's equipped weapon.
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/AssetBundleAsset.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/framework/root/AbstractWidget.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/weapons/WeaponChangeListPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Turns one weapon record into the contents of whichever widgets the template bound, and fetches
// its icon in the background. ReadFields stores paths, the accessors look the widgets up again on
// each call, and Initialize stores the weapon and rewrites the bound widgets from it in one pass.
// The icon finishes later: Initialize starts a load through WeaponIcon::Create, whose arrival goes
// through exec to loadTextureFinished. The stored weapon doubles as the record of which icon was
// last asked for.
constexpr std::string_view weaponStar = "\xE2\x98\x85";

// An absent system text becomes an empty format, so the callers need no null check of their own.
std::string weaponFormatText(SystemText format, std::initializer_list<std::optional<std::string>> args)
{
    return StringExt::FormatText(SystemTextExt::GetText(format).value_or(""), args);
}

} // namespace

// ---- WeaponIcon ----

std::shared_ptr<WeaponInfoDrawer::WeaponIcon> WeaponInfoDrawer::WeaponIcon::Create(const std::string& name,
                                                                                  CallbackType callback)
{
    auto icon = std::make_shared<WeaponIcon>(std::move(callback));
    // The request holds the load weakly, so the holders of the shared pointer decide its lifetime:
    // once the last one lets go, lock gives null and the arrival is dropped.
    std::weak_ptr<WeaponIcon> handle = icon;
    UiUtility::LoadAsset(
        name, AssetBundleManager::FileType::WeaponTexture,
        [handle](const std::shared_ptr<engine::Object>& asset) {
            // The locked pointer keeps the load alive through exec, since the drawer's callback
            // resets iconLoad, which may be the last other holder.
            if (std::shared_ptr<WeaponIcon> held = handle.lock()) {
                held->exec(asset);
            }
        },
        nullptr);
    return icon;
}

void WeaponInfoDrawer::WeaponIcon::exec(const std::shared_ptr<engine::Object>& asset)
{
    if (!Callback) {
        return;
    }
    // Cleared before the call, so that a callback starting another load cannot be called twice.
    CallbackType callback = std::move(Callback);
    Callback = nullptr;
    callback(asset);
}

// ---- Fields ----

void WeaponInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "Icon", iconPath);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "DescriptionLabel", descriptionLabelPath);
    engine::Fields::Read(fields, "LevelLabel", levelLabelPath);
    engine::Fields::Read(fields, "RarityLabel", rarityLabelPath);
    engine::Fields::Read(fields, "ExpLabel", expLabelPath);
    engine::Fields::Read(fields, "ExpGauge", expGaugePath);
    engine::Fields::Read(fields, "PowerLabel", powerLabelPath);
    engine::Fields::Read(fields, "DefenseLabel", defenseLabelPath);
    engine::Fields::Read(fields, "favoriteMark", favoriteMarkPath);
    engine::Fields::Read(fields, "ExistOnlyObjects", existOnlyObjectPaths);
    engine::Fields::Read(fields, "favoriteButton", favoriteButtonPath);
}

engine::GameObject* WeaponInfoDrawer::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* WeaponInfoDrawer::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UITexture* WeaponInfoDrawer::Icon() const
{
    engine::GameObject* o = child(iconPath);
    return o ? o->GetComponent<engine::UITexture>() : nullptr;
}

AbstractGauge* WeaponInfoDrawer::ExpGauge() const
{
    engine::GameObject* o = child(expGaugePath);
    return o ? o->GetComponent<AbstractGauge>() : nullptr;
}

engine::UISprite* WeaponInfoDrawer::favoriteMark() const
{
    engine::GameObject* o = child(favoriteMarkPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

engine::UIButton* WeaponInfoDrawer::favoriteButton() const
{
    engine::GameObject* o = child(favoriteButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

std::vector<engine::GameObject*> WeaponInfoDrawer::ExistOnlyObjects() const
{
    std::vector<engine::GameObject*> objects;
    for (const std::string& path : existOnlyObjectPaths) {
        // A path that matches no child is skipped, so the result can be shorter than the list in
        // the template.
        if (engine::GameObject* o = child(path)) {
            objects.push_back(o);
        }
    }
    return objects;
}

bool WeaponInfoDrawer::EnableFavoriteMark() const
{
    const engine::UISprite* mark = favoriteMark();
    return mark && mark->GetGameObject().ActiveSelf();
}

// ---- Showing ----

void WeaponInfoDrawer::cancelIcon()
{
    // Clearing the callback also stops a load that another holder of weaponIcon() keeps alive,
    // which dropping the drawer's own pointer would not.
    if (iconLoad) {
        iconLoad->Cancel();
    }
}

void WeaponInfoDrawer::Initialize(const WeaponData& weapon)
{
    // Copied before data is overwritten, because the icon branch below needs the old name to
    // decide whether to load.
    const WeaponData previous = data;
    data = weapon;
    const bool exists = data.IsExist();
    for (engine::GameObject* o : ExistOnlyObjects()) {
        o->SetActive(exists);
    }

    if (engine::UITexture* icon = Icon()) {
        // An empty weapon and a weapon without an icon name both give an empty name here, so both
        // take the branch that blanks the icon.
        const std::string name = exists ? data.IconName().value_or("") : std::string();
        const std::string previousName = previous.IsExist() ? previous.IconName().value_or("") : std::string();
        if (name.empty()) {
            cancelIcon();
            icon->SetMainTexture(nullptr);
            icon->SetEnabled(false);
        } else if (name != previousName) {
            // The old picture is taken down at once, so it does not stand beside the new weapon's
            // texts while the load runs. An equal name skips this branch and leaves the picture,
            // or a load still under way, untouched.
            cancelIcon();
            icon->SetMainTexture(nullptr);
            icon->SetEnabled(false);
            // The load can outlast the drawer, so the callback goes through a Ref that gives null
            // once the drawer is destroyed.
            engine::Ref<WeaponInfoDrawer> self(this);
            iconLoad = WeaponIcon::Create(name, [self](const std::shared_ptr<engine::Object>& asset) {
                if (WeaponInfoDrawer* drawer = self.Get()) {
                    drawer->loadTextureFinished(asset);
                }
            });
        }
    }

    if (engine::UILabel* name = NameLabel()) {
        name->SetText(exists ? data.Name().value_or("") : SystemTextExt::GetText(SystemText::EquipNone).value_or(""));
    }
    if (engine::UILabel* description = DescriptionLabel()) {
        description->SetText(exists ? AbstractWidget::GetKinsokuText(description, data.Description()).value_or("")
                                    : std::string());
    }
    if (engine::UILabel* level = LevelLabel()) {
        if (exists) {
            level->SetText(weaponFormatText(SystemText::WeaponLevelFormat,
                                            {std::to_string(data.Level()), std::to_string(data.LevelMax())}));
            // Set on each pass with a weapon, since the label keeps its colour and a drawer that
            // showed a top-level weapon may next show a lower one.
            level->SetColor(data.IsLevelMax() ? AbstractRoot::WarningTextColor : AbstractRoot::DefaultTextColor);
        } else {
            level->SetText("");
        }
    }
    if (engine::UILabel* rarity = RarityLabel()) {
        std::string stars;
        // Rarity 3 gives three stars; rarity 0 and the empty weapon give an empty text.
        for (int32_t i = 0; exists && i < data.Rarity(); ++i) {
            stars += weaponStar;
        }
        rarity->SetText(std::move(stars));
    }
    if (engine::UILabel* exp = ExpLabel()) {
        // Experience is counted within the current level: with 100 needed for level 1 and 200 for
        // level 2, a total of 150 reads 50/200. The top level has no next step, so the text is
        // blank and the gauge below is hidden.
        exp->SetText(exists && !data.IsLevelMax()
                         ? StringExt::FormatText(expFormat, {std::to_string(data.ExpNow()), std::to_string(data.ExpNext())})
                         : std::string());
    }
    if (AbstractGauge* gauge = ExpGauge()) {
        const bool shown = exists && !data.IsLevelMax();
        gauge->GetGameObject().SetActive(shown);
        if (shown) {
            gauge->SetValue(static_cast<float>(data.ExpNow()), static_cast<float>(data.ExpNext()), false);
        }
    }
    if (engine::UILabel* power = PowerLabel()) {
        power->SetText(exists ? weaponFormatText(SystemText::WeaponPowerFormat, {std::to_string(data.Power())})
                              : std::string());
    }
    if (engine::UILabel* defense = DefenseLabel()) {
        defense->SetText(exists ? weaponFormatText(SystemText::WeaponDefenseFormat, {std::to_string(data.Defense())})
                                : std::string());
    }
    if (engine::UIButton* button = favoriteButton()) {
        engine::Ref<WeaponInfoDrawer> self(this);
        WidgetUtility::SetButtonEvent(button, [self] {
            if (WeaponInfoDrawer* drawer = self.Get()) {
                drawer->favoriteButtonClick();
            }
        });
        // Depends on the default mark alone, so the empty weapon, which does not carry it, keeps
        // the button.
        button->GetGameObject().SetActive(!data.DefaultMark());
    }
    if (engine::UISprite* mark = favoriteMark()) {
        mark->GetGameObject().SetActive(data.IsFavorite());
    }
}

void WeaponInfoDrawer::loadTextureFinished(const std::shared_ptr<engine::Object>& mainAsset)
{
    if (mainAsset) {
        // The icon is looked up again at arrival and switched on here, because Initialize turned
        // it off when the load began.
        if (engine::UITexture* icon = Icon()) {
            icon->SetEnabled(true);
            icon->SetMainTexture(engine::AssetBundleAsset::TextureOf(mainAsset));
        }
    }
    iconLoad.reset();
}

void WeaponInfoDrawer::favoriteButtonClick()
{
    if (WeaponChangeListPanel* panel = GetGameObject().GetComponentInParent<WeaponChangeListPanel>()) {
        // The wanted state is the opposite of what the mark shows now. The mark is not changed
        // here; the panel receives the weapon and the new state.
        panel->SetFavorite(data, !EnableFavoriteMark());
    }
}

void EquipWeaponInfoDrawer::Reflesh()
{
    const HumanData* player = WorldData::PlayerData();
    Initialize(player ? player->Weapon() : WeaponData::None());
}

} // namespace kingdom
