// TalkMessage: the passes over the talk keys with their values, the quest rules of stewards and citizens, the travel gift prices, the dragon cup prizes, the master keywords and the re-run.
#include "talk/TalkMessage.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "core/util/Utf16.h"
#include "economy/QuestData.h"
#include "master/ArticleType.h"
#include "master/Master.h"
#include "master/MasterDistribution.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/Debug.h"
#include "talk/ConvertMessage.h"
#include "talk/TalkEffect.h"
#include "talk/TalkErrands.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Key = TalkMessage::msgKeys;
using Text = std::optional<std::string>;

// What stands for "$(" in a protected text until the outermost call gives it back.
constexpr std::string_view protectedHead = "\x1F(";
// This is a real value and not null, so a refused quest question shows these dots and the rest of
// the message survives.
constexpr std::string_view none = "...";
// Shown for a quest that has an id but no title text, again to keep the message alive.
constexpr std::string_view noTitle = "???";

HumanData* talkCitizen(AnimalData* a) { return a && a->IsHuman() ? a->GetHuman() : nullptr; }
bool talkIsPlayer(const AnimalData* a) { return a && a->IsPlayer(); }

// The search goes on behind the inserted text, so a replacement that contains the searched string
// cannot loop. The searched string must not be empty, or the text would grow without end.
void talkReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Names may hold the head of a placeholder themselves. Protecting them keeps later passes from
// reading it as a key; Restore brings it back at the end. Null stays null.
Text talkWritten(const Text& value) { return value ? Text(TalkMessage::Protect(*value)) : std::nullopt; }

Text itemName(const MasterItem* item) { return item ? talkWritten(item->Name()) : std::nullopt; }

Text areaName(AreaName area) { return AreaNameExt::IsEnable(area) ? AreaData::GetAreaName(area) : std::nullopt; }

// Rules A and B: the player asks the steward on the other side.
std::string stewardQuest(bool talk, AnimalData* spk, AnimalData* lsn, int32_t index)
{
    if (!talkIsPlayer(spk)) {
        if (!talkIsPlayer(lsn)) {
            return std::string(none);
        }
        // The two may come in either order; after the swap spk is the player and lsn the one who
        // must be a steward.
        std::swap(spk, lsn);
    }
    HumanData* player = talkCitizen(spk);
    if (!player || !lsn || !lsn->IsSteward()) {
        return std::string(none);
    }
    const Text text = talk ? player->GetQuestTalk(lsn, index) : player->GetQuestRequest(lsn, index);
    return text.value_or(std::string(none));
}

// Rule C: the player asks the talkCitizen on the other side.
std::string humanQuest(bool talk, AnimalData* spk, AnimalData* lsn, int32_t index)
{
    HumanData* player = nullptr;
    AnimalData* other = nullptr;
    // The speaker is tried first, so it is the one asking if both are players. Unlike the steward
    // rule, the kind of the other side is not tested here but left to the quest calls.
    if (talkIsPlayer(spk)) {
        player = talkCitizen(spk);
        other = lsn;
    } else if (talkIsPlayer(lsn)) {
        player = talkCitizen(lsn);
        other = spk;
    }
    if (!player) {
        return std::string(none);
    }
    const Text text = talk ? player->GetQuestTalk(other, index) : player->GetQuestRequest(other, index);
    return text.value_or(std::string(none));
}

Text titleOf(uint32_t id)
{
    // Id 0 means no quest and gives null, which drops the whole message, while a quest without a
    // title still gets a text.
    if (id == 0) {
        return std::nullopt;
    }
    const Text title = QuestData::Title(id);
    return title && !title->empty() ? *title : std::string(noTitle);
}

// Rule D: a talkCitizen's quest title, current or offered.
Text humanQuestTitle(bool fin, AnimalData* spkMob, AnimalData* lsnMob, int32_t index)
{
    HumanData* spk = talkCitizen(spkMob);
    HumanData* lsn = talkCitizen(lsnMob);
    if (!spk || !lsn) {
        return std::nullopt;
    }
    if (fin) {
        // Current quests are looked up with speaker and listener as they came; only the offers
        // below need the player in front.
        const MasterQuest* quest = spk->GetCurrentHumanQuest(lsn, index);
        return quest ? titleOf(quest->QuestId()) : std::nullopt;
    }
    if (!spk->IsPlayer()) {
        if (!lsn->IsPlayer()) {
            return std::nullopt;
        }
        std::swap(spk, lsn);
    }
    const std::optional<std::vector<uint32_t>> offers = spk->ScanNewQuest(lsn);
    // With two offers, indexes 0 and 1 have a title; index 2 gives null and the message is
    // dropped.
    if (!offers || index < 0 || static_cast<size_t>(index) >= offers->size()) {
        return std::nullopt;
    }
    return titleOf((*offers)[static_cast<size_t>(index)]);
}

// Rule E: a steward's quest title, achieved or offered.
Text stewardQuestTitle(bool fin, StewardGroup group, AnimalData* spk, AnimalData* lsn, int32_t index)
{
    // Swapping when the player speaks leaves the steward in spk for both directions of the talk.
    if (talkIsPlayer(spk)) {
        std::swap(spk, lsn);
    }
    StewardData* steward = spk && spk->IsSteward() ? spk->GetSteward() : nullptr;
    HumanData* player = talkCitizen(lsn);
    // The steward must belong to the group of the key: a library key spoken with a tavern steward
    // has no value.
    if (!steward || !player || !player->IsPlayer() || steward->Company() != group) {
        return std::nullopt;
    }
    if (fin) {
        const MasterQuest* quest =
            group == StewardGroup::Library ? player->GetCurrentLibraryQuest(index) : player->GetCurrentTavernQuest(index);
        // A quest that is taken but not yet achieved counts as missing here, so its title is not
        // shown as finished.
        return quest && player->TestAchievementQuest(quest->QuestId()) ? titleOf(quest->QuestId()) : std::nullopt;
    }
    return titleOf(player->ScanNewStewardQuest(steward, index));
}

Text priceTravelGift(HumanData* man, int32_t index, float rate)
{
    const MasterItem* gift = man ? talkerrand::TravelGift(man, index) : nullptr;
    const int32_t price = gift ? gift->RatePrice(rate) : 0;
    // A missing gift and a price rounded down to nothing end alike: no value, and so no message.
    if (price <= 0) {
        return std::nullopt;
    }
    return Text(StringExt::FormatText("{0:D}", {std::to_string(price)}));
}

Text accessoryName(AnimalData* spk, AnimalData* lsn, AccessoryType type)
{
    // The accessory is the listener's, yet the speaker must be a citizen too. Id 0 stands for
    // nothing worn.
    const uint32_t id = talkCitizen(spk) && lsn ? lsn->GetCurrentAccessory(type) : 0;
    return id != 0 ? itemName(Master::GetItemRecord(id)) : std::nullopt;
}

Text prize(bool win)
{
    const Text format = SystemTextExt::GetText(SystemText::MoneyFormat);
    if (!format) {
        return std::nullopt;
    }
    return StringExt::FormatText(*format, {EngineUtility::CommaNumber3(TalkMessage::getDragonPrizeTotal(win))});
}

// The order must follow the price keys, high, regular, low, because value() picks the rate by the
// key's distance from PriceHigh1.
constexpr std::array<float, 3> rates{TalkEffect::GiftHighPrice, TalkEffect::GiftNormalPrice, TalkEffect::GiftLowPrice};

// The key's value for the two; keep when the placeholder is to stay and the passes end.
Text value(Key key, const std::string& text, AnimalData* spk, AnimalData* lsn, bool& keep)
{
    const int32_t k = static_cast<int32_t>(key);
    // The index comes from the number in the key's name less one: Title3 gives 2, and a name
    // without a digit gives 0.
    const int32_t index = TalkMessage::str2index(TalkMessage::key2str(key));
    HumanData* s = talkCitizen(spk);
    HumanData* l = talkCitizen(lsn);
    // Personal and item names come back protected and stay literal. Quest, area and activity texts
    // come back as they are, so placeholders inside them are filled by a later pass.
    switch (key) {
    case Key::MyName: return talkWritten(spk->Name());
    case Key::YourName: return talkWritten(lsn->Name());
    case Key::Library:
    case Key::Tavern:
    case Key::Library1:
    case Key::Library2:
    case Key::Library3:
    case Key::Library4:
    case Key::Tavern1:
    case Key::Tavern2:
    case Key::Tavern3:
    case Key::Tavern4: return stewardQuest(true, spk, lsn, index);
    case Key::PreLibrary:
    case Key::PreTavern:
    case Key::PreLibrary1:
    case Key::PreLibrary2:
    case Key::PreLibrary3:
    case Key::PreLibrary4:
    case Key::PreTavern1:
    case Key::PreTavern2:
    case Key::PreTavern3:
    case Key::PreTavern4: return stewardQuest(false, spk, lsn, index);
    case Key::PreHuman:
    case Key::PreHuman1:
    case Key::PreHuman2:
    case Key::PreHuman3: return humanQuest(false, spk, lsn, index);
    case Key::Human:
    case Key::Human1:
    case Key::Human2:
    case Key::Human3: return humanQuest(true, spk, lsn, index);
    case Key::dungeon1:
    case Key::dungeon2:
    case Key::dungeon3:
    case Key::dungeon4: return areaName(TalkEffect::GetDungeonList(s, l, index));
    case Key::SpeakGoal: {
        const AreaName goal = spk->GoalArea();
        // Home is tested before the area name, so a citizen on the way home gets the home text
        // even if the area has a name of its own.
        if (s && spk->TestHome(goal)) {
            return SystemTextExt::GetText(SystemText::SpeakGoalHome);
        }
        const Text name = AreaData::GetAreaName(goal);
        return name ? name : SystemTextExt::GetText(SystemText::SpeakGoalNone);
    }
    case Key::TravelGift1:
    case Key::TravelGift2:
    case Key::TravelGift3: return s ? itemName(talkerrand::TravelGift(s, index)) : std::nullopt;
    case Key::PriceHigh1:
    case Key::PriceHigh2:
    case Key::PriceHigh3:
    case Key::PriceRegular1:
    case Key::PriceRegular2:
    case Key::PriceRegular3:
    case Key::PriceLow1:
    case Key::PriceLow2:
    case Key::PriceLow3:
        // The nine price keys must stay consecutive in groups of three. PriceRegular2 lies 4
        // behind PriceHigh1, and 4 / 3 picks rate 1, the normal price, while index is 1 for the
        // second gift.
        return priceTravelGift(s, index, rates[static_cast<size_t>((k - static_cast<int32_t>(Key::PriceHigh1)) / 3)]);
    case Key::Introduce0me:
    case Key::Introduce1me:
    case Key::Introduce2me:
    case Key::Introduce0you:
    case Key::Introduce1you:
    case Key::Introduce2you: {
        const bool mine = k <= static_cast<int32_t>(Key::Introduce2me);
        // These names count from 0, so index would be 0 for both Introduce0me and Introduce1me.
        // The distance is used instead: Introduce2you lies 5 behind the first key, and 5 % 3 gives
        // 2.
        const int32_t digit = (k - static_cast<int32_t>(Key::Introduce0me)) % 3;
        HumanData* it = s && l ? talkerrand::IntroduceIndex(mine ? s : l, mine ? l : s, digit) : nullptr;
        return it ? talkWritten(it->FullName()) : std::nullopt;
    }
    case Key::HavingItem: {
        const ItemData hand = s ? s->HandItem() : ItemData::None();
        return hand.IsExist() && hand.Count() > 0 ? talkWritten(hand.Name()) : std::nullopt;
    }
    case Key::YourFamilyName:
        if (!l) {
            // A listener who is no citizen has no family name; keep tells convert to leave the
            // placeholder and not to treat the null as a failure.
            keep = true;
            return std::nullopt;
        }
        return talkWritten(l->FamilyName());
    case Key::decided_dungeon: return s ? areaName(static_cast<AreaName>(s->WantDungeon())) : std::nullopt;
    case Key::ListenerGlass: return accessoryName(spk, lsn, AccessoryType::Glass);
    case Key::ListenerShoulder: return accessoryName(spk, lsn, AccessoryType::Shoulder);
    case Key::ListenerHead: return accessoryName(spk, lsn, AccessoryType::Head);
    case Key::ListenerHip: return accessoryName(spk, lsn, AccessoryType::Hip);
    case Key::Activity: {
        if (!s) {
            return std::nullopt;
        }
        // The activity alone is asked for when the whole text, as it stands in this pass, is
        // exactly 12 UTF-16 units long; any other length gets the full answer.
        const Text answer = talkerrand::WhatDoing(s, Utf16::Length(text) == 12);
        return answer && !answer->empty() ? answer : std::nullopt;
    }
    case Key::Title1:
    case Key::Title2:
    case Key::Title3: return humanQuestTitle(false, spk, lsn, index);
    case Key::FinTitle1:
    case Key::FinTitle2:
    case Key::FinTitle3: return humanQuestTitle(true, spk, lsn, index);
    case Key::LibTitle1:
    case Key::LibTitle2:
    case Key::LibTitle3:
    case Key::LibTitle4: return stewardQuestTitle(false, StewardGroup::Library, spk, lsn, index);
    case Key::TavTitle1:
    case Key::TavTitle2:
    case Key::TavTitle3:
    case Key::TavTitle4: return stewardQuestTitle(false, StewardGroup::Tavern, spk, lsn, index);
    case Key::FinLibTitle1:
    case Key::FinLibTitle2:
    case Key::FinLibTitle3:
    case Key::FinLibTitle4: return stewardQuestTitle(true, StewardGroup::Library, spk, lsn, index);
    case Key::FinTavTitle1:
    case Key::FinTavTitle2:
    case Key::FinTavTitle3:
    case Key::FinTavTitle4: return stewardQuestTitle(true, StewardGroup::Tavern, spk, lsn, index);
    case Key::GiftFood1:
    case Key::GiftFood2:
    case Key::GiftFood3: return s ? itemName(talkerrand::PickupFood(s, index, l)) : std::nullopt;
    case Key::GiftLunch1:
    case Key::GiftLunch2:
    case Key::GiftLunch3: return s ? itemName(talkerrand::PickupLunch(s, index, l)) : std::nullopt;
    case Key::Treat1:
    case Key::Treat2:
    case Key::Treat3: return s ? itemName(talkerrand::PickupSweets(s, index)) : std::nullopt;
    case Key::DDPrize1: return prize(true);
    case Key::DDPrize2: return prize(false);
    }
    // A key without a case ends here, and its null makes convert drop the message, so a new key
    // needs its own case above.
    return std::nullopt;
}

bool hasTalkHead(const std::string& text) { return text.find(TalkMessage::headKey) != std::string::npos; }

} // namespace

// The enumerator's name is the spelling used in the talk texts, so renaming one stops its
// placeholder from being found.
std::string TalkMessage::key2str(msgKeys key)
{
    return StringExt::FormatText("{0}{1}{2}", {std::string(headKey), std::string(EnumUtility::GetName(key)), std::string(footKey)});
}

int32_t TalkMessage::str2index(std::string_view text)
{
    int32_t number = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // The cap keeps long digit runs from overflowing: at most 100000 * 10 + 9 is computed,
            // which fits.
            number = std::min(number * 10 + (c - '0'), 100000);
        } else if (number != 0) {
            // Only the first number counts. A zero does not end the search, as number is still 0
            // then.
            break;
        }
    }
    return number > 0 ? number - 1 : 0;
}

int32_t TalkMessage::getDragonPrizeTotal(bool win)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const int32_t pool = std::clamp(info ? info->GetDragonPrize() : 0, 0, 400000);
    // The winner gets the whole pool, the second a quarter rounded down: a pool of 10 gives 10 and
    // 2. The sum is kept in 64 bits so that the rows added below cannot wrap before the final cap.
    int64_t total = win ? pool : pool / 4;
    const auto category = win ? MasterDistribution::CategoryIDs::DDWinKnight : MasterDistribution::CategoryIDs::DDCupSecond;
    for (const auto& row : Master::GetDistributionRecords(static_cast<uint32_t>(category))) {
        // Rows with other kinds of prizes are left out, since the result is an amount of money.
        if (row && row->ArticleType() == ArticleType::Money) {
            total += row->Num();
        }
    }
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

std::string TalkMessage::Protect(std::string_view text)
{
    std::string out(text);
    talkReplaceAll(out, headKey, protectedHead);
    return out;
}

std::string TalkMessage::Restore(std::string text)
{
    talkReplaceAll(text, protectedHead, headKey);
    return text;
}

std::optional<std::string> TalkMessage::Convert(const std::string& msg, AnimalData* speaker, AnimalData* listener)
{
    // value() calls methods on both without a check, so neither may be null past this point.
    if (!speaker || !listener) {
        return std::nullopt;
    }
    std::optional<std::string> text = convert(msg, speaker, listener, 0);
    // Restoring waits until all passes and re-runs are over; done earlier, a head inside a name
    // would be read as a placeholder.
    if (text) {
        *text = Restore(std::move(*text));
    }
    return text;
}

std::optional<std::string> TalkMessage::ConvertProtected(const std::string& msg, AnimalData* speaker, AnimalData* listener)
{
    // The protected heads stay in the result, so the text can be put into another one; the
    // outermost caller has to run Restore.
    return speaker && listener ? convert(msg, speaker, listener, 0) : std::nullopt;
}

// Fills one key per pass, then hands what still holds a head to ConvertMessage, and starts again
// with the outcome if that brought new placeholders. Null means that a value was missing; an empty
// string is a valid result.
std::optional<std::string> TalkMessage::convert(const std::string& msg, AnimalData* speaker, AnimalData* listener, int32_t depth)
{
    std::string text = msg;
    if (hasTalkHead(text)) {
        bool keep = false;
        // The limit ends texts whose values bring their own placeholder back. Placeholders still
        // there after the last pass go on to ConvertMessage.
        for (int32_t pass = 0; pass < MaxPasses && !keep; ++pass) {
            bool found = false;
            for (const EnumItem& item : EnumUtility::Items<msgKeys>()) {
                const auto key = static_cast<msgKeys>(item.value);
                const std::string placeholder = key2str(key);
                if (text.find(placeholder) == std::string::npos) {
                    continue;
                }
                found = true;
                const std::optional<std::string> v = value(key, text, speaker, listener, keep);
                // This must come before the null test, because value() returns null together with
                // keep. All remaining placeholders then stay, not only the one that asked for it.
                if (keep) {
                    break;
                }
                if (!v) {
                    return std::nullopt;
                }
                talkReplaceAll(text, placeholder, *v);
                // Starting over from the first key lets the next pass see placeholders that the
                // inserted text brought along, even for keys already passed in this order.
                break;
            }
            if (!found) {
                break;
            }
        }
    }
    if (!text.empty() && hasTalkHead(text)) {
        std::string keyed = ConvertMessage::Convert(text, speaker, listener, false, false);
        // The comparison is with the message this call began with: if the outcome is the same,
        // another run would only repeat the work.
        if (!keyed.empty() && hasTalkHead(keyed) && keyed != msg) {
            if (depth < MaxRerun) {
                // The inner call does its own trimming, so its result is returned as it is.
                return convert(keyed, speaker, listener, depth + 1);
            }
            engine::Debug::Log("TalkMessage: the text keeps bringing placeholders back; it is left as it stands");
        }
        text = std::move(keyed);
    }
    // Trimming runs before Restore and takes spaces and line ends only. A text made of nothing
    // else becomes empty, not null.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) {
        text.pop_back();
    }
    return text;
}

} // namespace kingdom
