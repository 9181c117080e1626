// LoginBonusStampPanel: the card's set-up, its four phases, the taps, the cells and the next day's reward.
#include "ui/screens/life_town/login_bonus/LoginBonusStampPanel.h"

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/Tweener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "server/features/LoginbonusData.h"
#include "server/features/NotificateData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "ui/screens/life_town/login_bonus/LoginBonusPanel.h"
#include "ui/screens/life_town/login_bonus/LoginBonusStampCell.h"

namespace kingdom {

namespace {

// Runs one stamp card through the phases First, Stamp, GetItem and Finish. Initialize stores the
// bonus, the list and the flags, and changePhase then sets up what a phase shows. Taps, the end
// messages of the animations and the closing of the extra day's banner move the card on through
// changeNextPhase. Close hands control back to the parent panel, which chooses the next kind.
// Widgets that are not found are skipped.
template <class T>
T* stampPanelPart(const engine::GameObject& card, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : card.FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

} // namespace

// Walks the object and all its descendants. A tween is rewound before it plays, so one that has
// already run starts from its beginning again.
void LoginBonusStampPanel::PlayTweens(engine::GameObject& object)
{
    for (engine::Tweener* tween : object.GetComponents<engine::Tweener>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    for (engine::GameObject* child : object.Children()) {
        PlayTweens(*child);
    }
}

void LoginBonusStampPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "TitleLabel", titleLabelPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "StampImage", stampImagePath);
    engine::Fields::Read(fields, "GetItem", getItemPath);
    engine::Fields::Read(fields, "StartDateLabel", startDatePath);
    engine::Fields::Read(fields, "EndDateLabel", endDatePath);
}

bool LoginBonusStampPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The animations and Invoke reach the card by these names, so a renamed entry must be renamed
    // wherever its text is used. A name not listed here goes on to the list panel.
    static const engine::MessageTable<LoginBonusStampPanel> table{
        {"ScreenButtonClick", [](LoginBonusStampPanel& p, const std::any&) { p.ScreenButtonClick(); }},
        {"EndStampMoveAnimation", [](LoginBonusStampPanel& p, const std::any&) { p.EndStampMoveAnimation(); }},
        {"EndGetItemAnimation", [](LoginBonusStampPanel& p, const std::any&) { p.EndGetItemAnimation(); }},
        {"changeNextPhase", [](LoginBonusStampPanel& p, const std::any&) { p.changeNextPhase(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::UILabel* LoginBonusStampPanel::TitleLabel() const { return stampPanelPart<engine::UILabel>(GetGameObject(), titleLabelPath); }
engine::UILabel* LoginBonusStampPanel::MessageLabel() const
{
    return stampPanelPart<engine::UILabel>(GetGameObject(), messageLabelPath);
}
engine::UILabel* LoginBonusStampPanel::StartDateLabel() const
{
    return stampPanelPart<engine::UILabel>(GetGameObject(), startDatePath);
}
engine::UILabel* LoginBonusStampPanel::EndDateLabel() const { return stampPanelPart<engine::UILabel>(GetGameObject(), endDatePath); }
engine::UISprite* LoginBonusStampPanel::StampImage() const
{
    return stampPanelPart<engine::UISprite>(GetGameObject(), stampImagePath);
}
engine::GameObject* LoginBonusStampPanel::GetItemObject() const
{
    return getItemPath.empty() ? nullptr : GetGameObject().FindChild(getItemPath);
}
ArticleInfoDrawer* LoginBonusStampPanel::Drawer() const { return GetGameObject().GetComponentInChildren<ArticleInfoDrawer>(true); }
LoginBonusStampCell* LoginBonusStampPanel::CurrentCell() const { return currentCell.Get(); }

std::vector<LoginBonusStampCell*> LoginBonusStampPanel::Cells() const
{
    // Indexes without an object or without a stamp cell are left out, so a position in the result
    // need not be the index in the list.
    std::vector<LoginBonusStampCell*> cells;
    for (int i = 0; i < CellCount(); ++i) {
        if (engine::GameObject* o = getCell(i)) {
            if (auto* cell = o->GetComponent<LoginBonusStampCell>()) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

void LoginBonusStampPanel::Initialize(LoginBonusPanel* parent, const MasterLoginbonus& bonus, Rows list, bool extra)
{
    initialize();
    parentPanel = parent;
    currentBonus = bonus;
    currentList = std::move(list);
    // Cleared so that a card shown again can be closed again.
    closedOnce = false;
    extraCount = 0;
    // Counts the rows beyond normalLastCount; nextBonus uses the number to go round the extra
    // days. It stays 0 when the card has no extra days.
    if (extra && !currentList.empty()) {
        for (const auto& row : currentList) {
            extraCount += row && row->Day() > normalLastCount ? 1 : 0;
        }
    }
    extraFlag = extra && currentBonus.Day() > normalLastCount;
    // False on the last normal day and on the extra days, even if nextBonus finds a row there;
    // Finish then leaves the message as it was.
    isExistNextBonus = currentBonus.Day() < normalLastCount;
    // The template is only a pattern for the cells and must not show as a day itself.
    if (engine::GameObject* cellTemplate = CellTemplate()) {
        cellTemplate->SetActive(false);
    }
    if (ArticleInfoDrawer* drawer = Drawer()) {
        drawer->Initialize(currentBonus.Kind(), currentBonus.ItemId(), static_cast<int32_t>(currentBonus.Count()));
    }
    // Comes last, because the First phase reads the bonus, the list and the flags set above.
    changePhase(phase::First);
}

void LoginBonusStampPanel::addMaskCollider()
{
    // The mask's callback holds only a weak reference, so a tap that arrives after the card is
    // gone does nothing.
    const engine::Ref<LoginBonusStampPanel> self(this);
    addMaskColliderBlack([self] {
        if (LoginBonusStampPanel* card = self.Get()) {
            card->ScreenButtonClick();
        }
    });
}

void LoginBonusStampPanel::setMessage(const std::string& text)
{
    if (engine::UILabel* label = MessageLabel()) {
        label->GetGameObject().SetActive(true);
        // The text is fitted to the label by the line-breaking rules (kinsoku) before it is set;
        // if no text comes back, the label is emptied.
        label->SetText(GetKinsokuText(label, text).value_or(""));
    }
}

void LoginBonusStampPanel::hideMessage()
{
    if (engine::UILabel* label = MessageLabel()) {
        label->SetText("");
        label->GetGameObject().SetActive(false);
    }
}

void LoginBonusStampPanel::createCellList()
{
    // Reset first, so that a list without today's row does not leave a cell of an earlier list
    // behind.
    currentCell.Reset();
    for (const auto& row : currentList) {
        // Extra days get no cell, so on an extra day currentCell stays empty.
        if (!row || row->Day() > normalLastCount) {
            continue;
        }
        engine::GameObject* object = createCell();
        LoginBonusStampCell* cell = object ? object->GetComponent<LoginBonusStampCell>() : nullptr;
        if (!cell) {
            continue;
        }
        cell->Initialize(this, *row);
        if (row->Day() == currentBonus.Day()) {
            currentCell = cell;
        }
    }
}

void LoginBonusStampPanel::changePhase(phase next)
{
    // A phase beyond Finish is refused before anything is cancelled or changed.
    if (static_cast<int32_t>(next) > static_cast<int32_t>(phase::Finish)) {
        return;
    }
    // A step scheduled for the phase before is void once the phase has moved on.
    CancelInvoke();
    // Set before the work below, because the banner's callback in First compares it and may run
    // within this very call.
    currentPhase = next;
    const std::shared_ptr<LoginbonusData> data = parentPanel ? parentPanel->Data() : nullptr;
    engine::UISprite* stamp = StampImage();
    engine::GameObject* getItem = GetItemObject();
    switch (next) {
    case phase::First: {
        if (engine::UILabel* title = TitleLabel()) {
            // A title from the answer wins; without one the title is built from the month, which
            // is 0 when there is no answer.
            const std::optional<std::string> cardTitle = data ? data->Title() : std::nullopt;
            title->SetText(cardTitle ? StringExt::FormatText(SystemTextExt::Text(SystemText::LoginBonusTitle), {*cardTitle})
                                     : StringExt::FormatText(SystemTextExt::Text(SystemText::LoginBonusMonthTitle),
                                                             {std::to_string(data ? data->CurrentMonth() : 0)}));
        }
        if (stamp) {
            stamp->GetGameObject().SetActive(false);
        }
        if (getItem) {
            getItem->SetActive(false);
        }
        if (extraFlag) {
            hideMessage();
        } else {
            setMessage(currentBonus.Message().value_or(""));
        }
        // The old cells go before the new ones are built, or the days would show twice after a
        // second Initialize.
        destroyCellList();
        refleshCellList();
        const GameSystem* system = GameSystem::Instance();
        if (data) {
            if (engine::UILabel* start = StartDateLabel()) {
                // Without the game system the date is shown as the server wrote it.
                start->SetText(system ? system->ChangeFormatDateStringJST2EST(data->BegDate(), true) : data->BegDate());
            }
            if (engine::UILabel* end = EndDateLabel()) {
                end->SetText(system ? system->ChangeFormatDateStringJST2EST(data->EndDate(), false) : data->EndDate());
            }
        }
        if (extraFlag) {
            const engine::Ref<LoginBonusStampPanel> self(this);
            AbstractRoot* root = Root();
            const auto closed = [self] {
                // The card may be gone, or a tap may already have moved it on, by the time the
                // banner closes. The phase check keeps the banner from skipping a second phase.
                if (LoginBonusStampPanel* card = self.Get(); card && card->currentPhase == phase::First) {
                    playSE("se_ok");
                    card->changeNextPhase();
                }
            };
            // If no banner can be shown, closed runs at once and enters the Stamp phase from
            // inside this call. Code added after it in this case would run with the card already
            // in the later phase.
            if (!root || !root->AddSlideInEffectPanel(AbstractRoot::SlideInEffectType::ExtraLoginBonus, nullptr, closed, false)) {
                closed();
            }
        }
        break;
    }
    case phase::Stamp:
        if (!flyStamp()) {
            // An extra day, or a card without today's cell: no stamp flies.
            if (extraFlag) {
                setMessage(SystemTextExt::Text(SystemText::ExtraLoginBonusMessage));
            }
            // No stamp tween is started on this path, so the card waits here for a tap.
            break;
        }
        if (stamp) {
            stamp->GetGameObject().SetActive(true);
            engine::GameObject& stampObject = stamp->GetGameObject();
            // currentCell is used without a check, relying on flyStamp being true only when
            // today's cell exists.
            if (engine::UISprite* small = currentCell->StampImage()) {
                const engine::Vector3 target = small->GetGameObject().GetTransform().Position();
                engine::Transform* parentTransform = stampObject.GetTransform().Parent();
                for (engine::TweenPosition* move : stampObject.GetComponents<engine::TweenPosition>()) {
                    // The tween works in the space of the stamp's parent, so the small stamp's
                    // world position is converted first. This must be done before PlayTweens, or
                    // the stamp would set off for its old target.
                    move->To = parentTransform ? parentTransform->InverseTransformPoint(target) : target;
                }
            }
            PlayTweens(stampObject);
        }
        setMessage(SystemTextExt::Text(SystemText::LoginBonusStampMessage));
        playSE("se_stamp");
        break;
    case phase::GetItem:
        // A tap can leave Stamp while the stamp is still in flight; it is then put in its final
        // place at once.
        if (flyStamp()) {
            endStampAnimation();
        }
        if (getItem) {
            getItem->SetActive(true);
            PlayTweens(*getItem);
        }
        setMessage(StringExt::FormatText(SystemTextExt::Text(SystemText::LoginBonusGetItemMessage), {currentBonus.ItemName()}));
        // Made once and kept in particle, which Close destroys.
        if (!particle) {
            particle = ResourceLoad::Particle("ItemGetParticle");
        }
        playSE("se_get");
        break;
    case phase::Finish: {
        const std::optional<MasterLoginbonus> next = nextBonus();
        // Both conditions are needed: a row valid tomorrow, and a current day before the last
        // normal one. Otherwise the message of GetItem stays.
        if (next && isExistNextBonus) {
            setMessage(StringExt::FormatText(SystemTextExt::Text(SystemText::LoginBonusNextItemMessage), {next->ItemName()}));
        }
        if (currentBonus.IsMonthlyType()) {
            // Only the monthly card sets the reminder, and the flag passed is true when no bonus
            // follows tomorrow.
            NotificateData::AddNextLoginbonus(!next.has_value());
        }
        break;
    }
    }
}

void LoginBonusStampPanel::endStampAnimation()
{
    engine::UISprite* stamp = StampImage();
    if (!stamp) {
        return;
    }
    engine::GameObject& stampObject = stamp->GetGameObject();
    stampObject.SetActive(true);
    stampObject.GetTransform().SetLocalScale(engine::Vector3::One());
    stamp->SetAlpha(1.0f);
    // Without today's cell the stamp gets its full size and opacity but stays where it is.
    if (engine::UISprite* small = currentCell ? currentCell->StampImage() : nullptr) {
        stampObject.GetTransform().SetPosition(small->GetGameObject().GetTransform().Position());
    }
    // Removed immediately and not at the end of the frame, so that no tween can move or fade the
    // stamp again after it has been placed.
    for (engine::Tweener* tween : stampObject.GetComponents<engine::Tweener>()) {
        engine::DestroyImmediate(tween);
    }
}

void LoginBonusStampPanel::EndStampMoveAnimation()
{
    // A tap may already have moved the card on, and a late message must not push it a phase
    // further. The step scheduled here is cancelled by changePhase if a tap comes during the wait.
    if (currentPhase == phase::Stamp) {
        Invoke("changeNextPhase", stampWait);
    }
}

void LoginBonusStampPanel::EndGetItemAnimation()
{
    // Taps are ignored in this phase, so this message and the wait after it lead on to Finish.
    if (currentPhase == phase::GetItem) {
        Invoke("changeNextPhase", getItemWait);
    }
}

void LoginBonusStampPanel::ScreenButtonClick()
{
    switch (currentPhase) {
    case phase::First:
    case phase::Stamp:
        playSE("se_ok");
        changeNextPhase();
        break;
    case phase::GetItem:
        // The reward cannot be tapped away; the card moves on by itself after EndGetItemAnimation.
        break;
    case phase::Finish:
        playSE("se_ok");
        Close();
        break;
    }
}

void LoginBonusStampPanel::Close()
{
    // A second Close would call ChangeNextType again, and the parent would pass over a kind of
    // bonus.
    if (closedOnce) {
        return;
    }
    closedOnce = true;
    // A step still waiting must not change the phase of a closed card.
    CancelInvoke();
    if (engine::GameObject* sparkle = particle.Get()) {
        engine::Destroy(sparkle);
    }
    particle.Reset();
    // Done last, when the card has finished its own clean-up, because the parent may open the next
    // panel from here.
    if (LoginBonusPanel* parent = parentPanel.Get()) {
        parent->ChangeNextType();
    }
}

std::optional<MasterLoginbonus> LoginBonusStampPanel::nextBonus() const
{
    const int32_t today = currentBonus.Day();
    int32_t next = today + 1;
    // The extra days repeat in a circle. With normalLastCount 25 and extraCount 3, day 25 leads to
    // 26, day 27 to 28, and day 28 back to 26, as 25 + (3 % 3) + 1.
    if (next > normalLastCount && extraCount >= 1) {
        next = normalLastCount + ((today - normalLastCount) % extraCount) + 1;
    }
    // The same time of day tomorrow by the corrected clock, as text. The comparison below is one
    // of texts, so it relies on dates written from the year down with fixed widths.
    const std::string tomorrow = GameSystem::Date2String(GameSystem::CorrectedNow().AddDays(1));
    for (const auto& row : currentList) {
        // The start counts and the end does not: a row that begins exactly then is taken, one that
        // ends exactly then is not. If several rows fit, the first in the list wins.
        if (row && row->Day() == next && !(row->BegDate() > tomorrow) && row->EndDate() > tomorrow) {
            return *row;
        }
    }
    return std::nullopt;
}

} // namespace kingdom
