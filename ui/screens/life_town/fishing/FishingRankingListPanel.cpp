// FishingRankingListPanel: one row per ranked catch with its rank, name and weight, the player's rows in red, and the player's own catch below.
#include "ui/screens/life_town/fishing/FishingRankingListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "society/CompanyData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Builds the standings from the company's live competition, which this function looks up and gives
// as null when there is no company or no competition. The root's add function creates the panel
// with the player's catch; Initialize then pauses the world, creates a cell per ranked entry and
// writes the player's line, and Close lifts the pause. Labels are found through paths stored by
// ReadFields, so the fields must be read before Initialize or the texts are skipped.
const FishingCompetition* competition()
{
    const std::shared_ptr<CompanyData>& companies = WorldData::Companys();
    return companies ? companies->FishCompe.get() : nullptr;
}

// The format takes the word first and the weight second; rows and the player's line share it, so
// both read alike.
std::string weightText(const std::string& word, int32_t weight)
{
    return StringExt::FormatText(SystemTextExt::Text(SystemText::FishWaitFormat), {word, std::to_string(weight)});
}

} // namespace

void FishingRankingListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "PlayerFishWaitLabel", playerFishWaitPath);
}

engine::UILabel* FishingRankingListPanel::PlayerFishWaitLabel() const
{
    // An unset path or a missing child gives null, so callers check before writing.
    engine::GameObject* o = playerFishWaitPath.empty() ? nullptr : GetGameObject().FindChild(playerFishWaitPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

std::string FishingRankingListPanel::PlayerRecordWord(const std::optional<FishingCompetition::FishInfo>& ranked,
                                                      int32_t weight)
{
    // Ranked 700 and caught 700 gives the update word; ranked 800 and caught 450, or no ranked
    // entry, gives the record word.
    const bool isThisCatch = ranked && ranked->Weight() == weight;
    return SystemTextExt::Text(isThisCatch ? SystemText::FishingRankingUpdateRecord : SystemText::Record);
}

void FishingRankingListPanel::Initialize(std::optional<FishingCompetition::FishInfo> playerInfo)
{
    // Held before anything is built, so the world already stands still while the ranking is read.
    pause.Hold(WorldData::PauseMode::Fishing);
    addCommonParts(SystemTextExt::Text(SystemText::TitleFishingRanking), true, true);
    initialize();
    // The rows must exist before the scroll view is refreshed.
    createCellList();
    refleshScrollView();
    if (engine::UILabel* line = PlayerFishWaitLabel()) {
        if (!playerInfo) {
            // Emptied on purpose, so that text already in the label does not stay visible.
            line->SetText("");
        } else {
            const FishingCompetition* compe = competition();
            const std::optional<FishingCompetition::FishInfo> ranked = compe ? compe->PlayerInfo() : std::nullopt;
            // The weight shown is that of the catch, not of the ranked entry: with 800 ranked and
            // 450 caught, the line says 450.
            line->SetText(weightText(PlayerRecordWord(ranked, playerInfo->Weight()), playerInfo->Weight()));
        }
    }
}

// Ranks are positions in the competition's list, which is taken in its given order without
// sorting; two equal weights therefore get different ranks. Without a competition the list stays
// empty.
void FishingRankingListPanel::createCellList()
{
    const FishingCompetition* compe = competition();
    if (!compe) {
        return;
    }
    int32_t rank = 1;
    for (const FishingCompetition::FishInfo& info : compe->FishRanking()) {
        engine::GameObject* go = createCell();
        if (FishingRankingListCell* cell = go ? go->GetComponent<FishingRankingListCell>() : nullptr) {
            cell->Initialize(this, info, rank);
        }
        // Counted even if no cell could be made, so later entries keep their true rank.
        ++rank;
    }
}

FishingRankingListCell* FishingRankingListPanel::Cell(int index) const
{
    engine::GameObject* go = getCell(index);
    return go ? go->GetComponent<FishingRankingListCell>() : nullptr;
}

void FishingRankingListPanel::Close()
{
    // A call on a closed panel must neither release the pause nor run the base's closing again.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractListPanel::Close();
}

// ---- One ranked catch ----

void FishingRankingListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "RankLabel", rankPath);
    engine::Fields::Read(fields, "NameLabel", namePath);
    engine::Fields::Read(fields, "WeightLabel", weightPath);
}

engine::UILabel* FishingRankingListCell::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// Fills whichever of the three labels are bound. The colour is set only for the player's row;
// other rows keep the colour of the cell template they were cloned from.
void FishingRankingListCell::Initialize(FishingRankingListPanel* /*parentPanel*/, const FishingCompetition::FishInfo& info,
                                        int32_t rank)
{
    const std::shared_ptr<HumanData> man = info.Human();
    // An entry whose person cannot be found counts as not the player, and its row is still filled
    // from the entry.
    const bool isPlayer = man && man->IsPlayer();
    const engine::Color red = EngineUtility::MakeColor(255, 0, 0, 255);
    if (engine::UILabel* l = RankLabel()) {
        l->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::RankFormat), {EngineUtility::CommaNumber3(rank)}));
        if (isPlayer) {
            l->SetColor(red);
        }
    }
    if (engine::UILabel* l = NameLabel()) {
        l->SetText(info.Name().value_or(""));
        if (isPlayer) {
            l->SetColor(red);
        }
    }
    if (engine::UILabel* l = WeightLabel()) {
        // Rows use the plain record word even for the player; the update word is kept for the line
        // below the list.
        l->SetText(weightText(SystemTextExt::Text(SystemText::Record), info.Weight()));
        if (isPlayer) {
            l->SetColor(red);
        }
    }
}

// A catch is required here, so the emptied line arises only when Initialize itself is called with
// none.
engine::GameObject* AbstractRoot::AddFishingRankingListPanel(const FishingCompetition::FishInfo& playerInfo)
{
    return AddPlainPanel<FishingRankingListPanel>("FishingRankingListPanel",
                                                  std::optional<FishingCompetition::FishInfo>(playerInfo));
}

} // namespace kingdom
