// GossipMemberListPanel: the categories' records and titles, each row's holder, detail labels, fish weight and achievement.
#include "ui/screens/life_town/boards/GossipMemberListPanel.h"

#include "battle/FishingCompetition.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "society/CompanyData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/AnimalInfoDrawer.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

using SubCategory = GossipMemberListPanel::SubCategory;

// ---- The categories ----

void GossipMemberListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "CategoryLabel", categoryLabelPath);
}

// The title doubles as a check: a value outside the listed categories gives no title, and
// Initialize then shows an empty label.
std::optional<std::string> GossipMemberListPanel::GetCategoryTitle(Category category)
{
    switch (category) {
    case Category::PopularOfKingdom:
        return SystemTextExt::Text(SystemText::PopularOfKingdom);
    case Category::RecordOfKingdom:
        return SystemTextExt::Text(SystemText::RecordOfKingdom);
    case Category::RecordOfPeople:
        return SystemTextExt::Text(SystemText::RecordOfPeople);
    case Category::Voskcon:
        return SystemTextExt::Text(SystemText::VoskChild);
    case Category::FishMaster:
        return SystemTextExt::Text(SystemText::TitleFishMaster);
    }
    return std::nullopt;
}

// The order in each list is the order of the rows on the screen, since createCellList walks it
// from front to back. An unknown category gives no list, not an empty one.
std::optional<std::vector<SubCategory>> GossipMemberListPanel::GetSubCategorys(Category category)
{
    using S = SubCategory;
    switch (category) {
    case Category::PopularOfKingdom:
        return std::vector<S>{S::LoversMostMale, S::LoversMostFemale, S::PeopleFriendsMost, S::AnimalFriendsMost};
    case Category::RecordOfKingdom:
        return std::vector<S>{S::AgeMax, S::HeartbreakMax, S::MoneyMax};
    case Category::RecordOfPeople:
        return std::vector<S>{S::AgilityMax, S::StrengthMax, S::SpiritMax, S::TotalValue3SMax};
    case Category::Voskcon:
        return std::vector<S>{S::VoskconMale, S::VoskconFemale};
    case Category::FishMaster:
        return std::vector<S>{S::FishMaster};
    }
    return std::nullopt;
}

// Finds the present holder of a record. Null is a normal result and means nobody holds it; the
// cell then shows the placeholder name. A new record needs an entry here, in a category's list and
// in the title switch.
std::shared_ptr<HumanData> GossipMemberListPanel::GetSubCategoryHuman(SubCategory sb)
{
    switch (sb) {
    case SubCategory::LoversMostMale:
        return WorldData::GetGossipMoteKing();
    case SubCategory::LoversMostFemale:
        return WorldData::GetGossipMoteQueen();
    case SubCategory::PeopleFriendsMost:
        return WorldData::GetGossipMotePublic();
    case SubCategory::AnimalFriendsMost:
        return WorldData::GetGossipMoteAnimal();
    case SubCategory::AgeMax:
        return WorldData::GetGossipOldman();
    case SubCategory::HeartbreakMax:
        return WorldData::GetGossipBrokenHeart();
    case SubCategory::MoneyMax:
        return WorldData::GetGossipGoldman();
    case SubCategory::AgilityMax:
        return WorldData::GetGossipSpeed();
    case SubCategory::StrengthMax:
        return WorldData::GetGossipStrong();
    case SubCategory::SpiritMax:
        return WorldData::GetGossipSpirit();
    case SubCategory::TotalValue3SMax:
        return WorldData::GetGossip3S();
    case SubCategory::VoskconMale:
        return WorldData::GetGossipVoskKing();
    case SubCategory::VoskconFemale:
        return WorldData::GetGossipVoskQueen();
    case SubCategory::FishMaster:
        return WorldData::GetGossipFishMaster();
    }
    return nullptr;
}

std::string GossipMemberListPanel::GetSubCategoryTitle(const HumanData* man, SubCategory sb)
{
    // Joins a stat's name with the king or queen word according to the holder's sex: a woman
    // leading in agility gets the Speed text followed by the GossipQueen text. With no holder it
    // falls back to king.
    const auto stat = [man](SystemText title) {
        const bool queen = man && man->IsFemale();
        return SystemTextExt::Text(title) + SystemTextExt::Text(queen ? SystemText::GossipQueen : SystemText::GossipKing);
    };
    switch (sb) {
    case SubCategory::LoversMostMale:
        return SystemTextExt::Text(SystemText::MoteKing);
    case SubCategory::LoversMostFemale:
        return SystemTextExt::Text(SystemText::MoteQueen);
    case SubCategory::PeopleFriendsMost:
        return SystemTextExt::Text(SystemText::PeopleFriendsMost);
    case SubCategory::AnimalFriendsMost:
        return SystemTextExt::Text(SystemText::AnimalFriendsMost);
    case SubCategory::AgeMax:
        return SystemTextExt::Text(SystemText::Longevity);
    case SubCategory::HeartbreakMax:
        return SystemTextExt::Text(SystemText::HeartbreakKing);
    case SubCategory::MoneyMax:
        return SystemTextExt::Text(SystemText::Millionaire);
    case SubCategory::AgilityMax:
        return stat(SystemText::Speed);
    case SubCategory::StrengthMax:
        return stat(SystemText::Power);
    case SubCategory::SpiritMax:
        return stat(SystemText::Soul);
    case SubCategory::TotalValue3SMax:
        return stat(SystemText::Warrior);
    case SubCategory::VoskconMale:
    // The two rows share one title; their holders and the sex label tell them apart.
    case SubCategory::VoskconFemale:
        return SystemTextExt::Text(SystemText::VoskChild);
    case SubCategory::FishMaster:
        return SystemTextExt::Text(SystemText::TitleFishMaster);
    }
    return std::string();
}

void GossipMemberListPanel::Initialize(Category value)
{
    addCommonParts(SystemTextExt::Text(SystemText::TitleGossipList), true, true);
    initialize();
    category = value;
    if (engine::UILabel* label = CategoryLabel()) {
        label->SetText(GetCategoryTitle(category).value_or(""));
    }
    // The list must be set before the cells are created from it, and the scroll view is refreshed
    // last so that it lays out the finished rows.
    subCategorys = GetSubCategorys(category);
    createCellList();
    refleshScrollView();
}

void GossipMemberListPanel::createCellList()
{
    // No list means an unknown category, and the screen then stays without rows.
    if (!subCategorys) {
        return;
    }
    for (SubCategory sb : *subCategorys) {
        engine::GameObject* go = createCell();
        // A row whose object or cell component is missing is skipped, and the remaining records
        // are still created.
        if (GossipMemberListCell* cell = go ? go->GetComponent<GossipMemberListCell>() : nullptr) {
            cell->Initialize(this, sb);
        }
    }
}

engine::UILabel* GossipMemberListPanel::CategoryLabel() const
{
    engine::GameObject* o = categoryLabelPath.empty() ? nullptr : GetGameObject().FindChild(categoryLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// Returns null both when there is no row at the index and when its object has no cell component.
GossipMemberListCell* GossipMemberListPanel::Cell(int index) const
{
    engine::GameObject* go = getCell(index);
    return go ? go->GetComponent<GossipMemberListCell>() : nullptr;
}

void GossipMemberListPanel::SelectCell(GossipMemberListCell* cell)
{
    if (cell) {
        // The profile shows the holder that the cell stored when it was filled, so it matches the
        // name on the row even if the record has changed hands since.
        openProfilePanel(cell->GetHumanData());
    }
}

// ---- A record ----

void GossipMemberListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "SubCategoryLabel", subCategoryLabelPath);
    engine::Fields::Read(fields, "ExistOnlyObject", existOnlyObjectPath);
    engine::Fields::Read(fields, "FishWeight", fishWeightPath);
}

engine::GameObject* GossipMemberListCell::child(const std::string& path) const
{
    // An empty path means the field was not set, so the part counts as absent and no search is
    // made. The callers treat null as a part this cell doesn't have.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

AnimalInfoDrawer* GossipMemberListCell::InfoDrawer() const { return GetGameObject().GetComponent<AnimalInfoDrawer>(); }

engine::UILabel* GossipMemberListCell::SubCategoryLabel() const
{
    engine::GameObject* o = child(subCategoryLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::GameObject* GossipMemberListCell::ExistOnlyObject() const { return child(existOnlyObjectPath); }

engine::UILabel* GossipMemberListCell::FishWeight() const
{
    engine::GameObject* o = child(fishWeightPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// Picks which of the info drawer's labels belong to this record. Each one is switched on or off
// explicitly, so nothing depends on how the cell's layout left them.
void GossipMemberListCell::setDetailLabels() const
{
    AnimalInfoDrawer* drawer = InfoDrawer();
    if (!drawer) {
        return;
    }
    using L = AnimalInfoDrawer::Label;
    const int32_t sb = static_cast<int32_t>(subCategory);
    const auto show = [drawer](L which, bool shown) {
        // A layout may leave out some labels; those are passed over.
        if (engine::UILabel* label = drawer->GetLabel(which)) {
            label->GetGameObject().SetActive(shown);
        }
    };
    // The range test works on the enum's numeric values, 0 to 4, so reordering SubCategory or
    // inserting a value near its start changes which rows show the sex. The two Voskcon records
    // are added by name because they are checked apart from that range.
    show(L::SexDetailsLabel, (sb >= 0 && sb <= 4) || subCategory == SubCategory::VoskconMale ||
                                 subCategory == SubCategory::VoskconFemale);
    // From here on each label belongs to a single record, so a row shows at most one of these six
    // values; the money row, for example, shows MoneyLabel alone.
    show(L::BrokenHeartLabel, subCategory == SubCategory::HeartbreakMax);
    show(L::MoneyLabel, subCategory == SubCategory::MoneyMax);
    show(L::AgilityLabel, subCategory == SubCategory::AgilityMax);
    show(L::StrengthLabel, subCategory == SubCategory::StrengthMax);
    show(L::SpiritLabel, subCategory == SubCategory::SpiritMax);
    show(L::TotalValue3SLabel, subCategory == SubCategory::TotalValue3SMax);
}

void GossipMemberListCell::completeAchievement() const
{
    // Only the player earns achievements, so a record held by another citizen, or by nobody, ends
    // here.
    if (!humanData || !humanData->IsPlayer()) {
        return;
    }
    using K = AchievementData::Kind;
    K kind = K::None;
    switch (subCategory) {
    case SubCategory::LoversMostMale:
        kind = K::MoteKing;
        break;
    case SubCategory::LoversMostFemale:
        kind = K::MoteQueen;
        break;
    case SubCategory::PeopleFriendsMost:
        kind = K::Popular;
        break;
    case SubCategory::AnimalFriendsMost:
        kind = K::Handler;
        break;
    case SubCategory::AgeMax:
        kind = K::Longevity;
        break;
    case SubCategory::HeartbreakMax:
        kind = K::LostLove;
        break;
    // The other records have no achievement. Leaving here also means that None is never passed to
    // SetComplete.
    default:
        return;
    }
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        achievement->SetComplete(kind);
    }
}

// Fills a row once its panel has created it. The holder is fetched first because the title, the
// visible parts, the labels and the achievement all depend on it.
void GossipMemberListCell::Initialize(GossipMemberListPanel* panel, SubCategory sb)
{
    parentPanel = panel;
    subCategory = sb;
    humanData = GossipMemberListPanel::GetSubCategoryHuman(subCategory);
    if (engine::UILabel* label = SubCategoryLabel()) {
        // The holder goes along with the record because some titles change with his or her sex;
        // null is allowed and gives the king form.
        label->SetText(GossipMemberListPanel::GetSubCategoryTitle(humanData.get(), subCategory));
    }
    if (engine::GameObject* exist = ExistOnlyObject()) {
        exist->SetActive(humanData != nullptr);
    }
    setDetailLabels();
    engine::UILabel* weight = FishWeight();
    // Without a holder the weight label is left as it is. With one, it is shown on the fishing row
    // and hidden on the others.
    if (humanData && weight) {
        const bool fish = subCategory == SubCategory::FishMaster;
        weight->GetGameObject().SetActive(fish);
        if (fish) {
            const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
            const FishingCompetition* compe = companys ? companys->FishCompe.get() : nullptr;
            if (compe) {
                for (const FishingCompetition::FishInfo& info : compe->FishRanking()) {
                    // The record holder comes from the world data and the weight from the
                    // competition's ranking, so the two are matched by person. The first matching
                    // entry is used; if there is no competition or no match, the label keeps the
                    // text it had.
                    if (info.IsWho(humanData.get())) {
                        weight->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::FishWaitFormat),
                                                              {SystemTextExt::Text(SystemText::Record),
                                                               std::to_string(info.Weight())}));
                        break;
                    }
                }
            }
        }
    }
    if (AnimalInfoDrawer* drawer = InfoDrawer()) {
        // The drawer is filled before the placeholder is written, since filling it later could
        // overwrite the name. It is called even without a holder, so that the row is set up either
        // way.
        drawer->Initialize(humanData.get());
        if (!humanData) {
            if (engine::UILabel* name = drawer->GetLabel(AnimalInfoDrawer::Label::NameLabel)) {
                name->SetText(SystemTextExt::Text(SystemText::NonePerson));
            }
        }
    }
    // Filling a row is what grants the achievement: a player who holds the AgeMax record gets
    // Longevity when the list is opened, without having to tap the row.
    completeAchievement();
}

void GossipMemberListCell::OnClick()
{
    AbstractListCell::OnClick();
    // The cell only reports the tap, and the panel opens the profile. The reference is checked
    // first, so a tap does nothing further if the panel is gone.
    if (GossipMemberListPanel* panel = parentPanel.Get()) {
        panel->SelectCell(this);
    }
}

engine::GameObject* AbstractRoot::AddGossipMemberListPanel(GossipMemberListPanel::Category category)
{
    return AddPlainPanel<GossipMemberListPanel>("GossipMemberListPanel", category);
}

} // namespace kingdom
