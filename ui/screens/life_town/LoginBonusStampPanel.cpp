// LoginBonusStampPanel: the card's phases, its cells and the next bonus; LoginBonusStampCell: one day's icon, number and stamp.
#include "ui/screens/life_town/LoginBonusStampPanel.h"

#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/Tweener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "server/features/LoginbonusData.h"
#include "server/features/NotificateData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/life_town/LoginBonusPanel.h"

namespace kingdom {

// ---- LoginBonusStampCell ----

void LoginBonusStampCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "Icon", iconPath);
    engine::Fields::Read(fields, "DayLabel", dayLabelPath);
    engine::Fields::Read(fields, "StampImage", stampImagePath);
}

engine::GameObject* LoginBonusStampCell::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UITexture* LoginBonusStampCell::Icon() const
{
    engine::GameObject* o = child(iconPath);
    return o ? o->GetComponent<engine::UITexture>() : nullptr;
}

engine::UILabel* LoginBonusStampCell::DayLabel() const
{
    engine::GameObject* o = child(dayLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UISprite* LoginBonusStampCell::StampImage() const
{
    engine::GameObject* o = child(stampImagePath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

void LoginBonusStampCell::Initialize(LoginBonusStampPanel* parentPanel, const MasterLoginbonus& loginBonus)
{
    day = loginBonus.Day();
    if (engine::UITexture* icon = Icon()) {
        // Clears the old picture first, so a cell does not show another day's article while its
        // icon loads. With no icon name the picture stays invisible.
        icon->SetAlpha(0);
        icon->SetMainTexture(nullptr);
        if (const std::optional<std::string> name = loginBonus.IconName()) {
            UiUtility::Icon(this, icon, *name, AssetBundleManager::FileType::ItemTexture, true);
        }
    }
    if (engine::UILabel* label = DayLabel()) {
        label->SetText(std::to_string(day));
    }
    // Reads today from the panel, which must therefore set its bonus before it builds cells.
    // Without a panel or bonus today is 0 and no day is stamped. With today 5 the stamps of days 1
    // to 4 show; day 5 stays bare for the flying stamp.
    const int32_t today = parentPanel && parentPanel->CurrentBonus() ? parentPanel->CurrentBonus()->Day() : 0;
    if (engine::UISprite* stamp = StampImage()) {
        stamp->GetGameObject().SetActive(day < today);
    }
}

// ---- LoginBonusStampPanel ----

void LoginBonusStampPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "TitleLabel", titleLabelPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "StampImage", stampImagePath);
    engine::Fields::Read(fields, "GetItem", getItemPath);
    engine::Fields::Read(fields, "StartDateLabel", startDateLabelPath);
    engine::Fields::Read(fields, "EndDateLabel", endDateLabelPath);
}

bool LoginBonusStampPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // The keys are the names messages arrive under, including the "changeNextPhase" that the two
    // end-of-animation methods pass to Invoke as a string. Renaming a key means changing that
    // string too. Other names go on to the list panel.
    static const engine::MessageTable<LoginBonusStampPanel> table{
        {"ScreenButtonClick", [](LoginBonusStampPanel& p, const std::any&) { p.ScreenButtonClick(); }},
        {"EndStampMoveAnimation", [](LoginBonusStampPanel& p, const std::any&) { p.EndStampMoveAnimation(); }},
        {"EndGetItemAnimation", [](LoginBonusStampPanel& p, const std::any&) { p.EndGetItemAnimation(); }},
        {"changeNextPhase", [](LoginBonusStampPanel& p, const std::any&) { p.changeNextPhase(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::GameObject* LoginBonusStampPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* LoginBonusStampPanel::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* LoginBonusStampPanel::TitleLabel() const { return label(titleLabelPath); }
engine::UILabel* LoginBonusStampPanel::MessageLabel() const { return label(messageLabelPath); }

engine::UISprite* LoginBonusStampPanel::StampImage() const
{
    engine::GameObject* o = child(stampImagePath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

void LoginBonusStampPanel::addMaskCollider()
{
    // A tap on the dark mask counts as a tap on the card. The callback can outlive the card, so it
    // goes through a Ref.
    const engine::Ref<LoginBonusStampPanel> self(this);
    addMaskColliderBlack([self] {
        if (LoginBonusStampPanel* p = self.Get()) {
            p->ScreenButtonClick();
        }
    });
}

// Sets up all state that the phases read and then enters First, which builds the cells from it;
// changePhase must stay last. The drawer in between shows today's article.
void LoginBonusStampPanel::Initialize(LoginBonusPanel* parent, const MasterLoginbonus& bonus, Rows list, bool extra)
{
    initialize();
    CancelInvoke();
    parentPanel = parent;
    currentBonus = bonus;
    currentList = std::move(list);
    currentCell = nullptr;
    isMonthly = bonus.IsMonthlyType();
    extraCount = 0;
    // Counts the rows beyond the last normal day: 23 rows with 20 normal days give 3. With extra
    // off the count stays 0, and nextBonus then takes the plain following day.
    if (extra) {
        for (const auto& row : currentList) {
            if (row && row->Day() > normalLastCount) {
                ++extraCount;
            }
        }
    }
    // On the last normal day both flags are false: it is no extra day, and no normal day follows.
    extraFlag = extra && bonus.Day() > normalLastCount;
    isExistNextBonus = bonus.Day() < normalLastCount;
    if (engine::GameObject* cellTemplate = CellTemplate()) {
        cellTemplate->SetActive(false);
    }
    if (ArticleInfoDrawer* drawer = GetGameObject().GetComponent<ArticleInfoDrawer>()) {
        drawer->Initialize(bonus.Kind(), bonus.ItemId(), static_cast<int32_t>(bonus.Count()));
    }
    changePhase(phase::First);
}

void LoginBonusStampPanel::setMessage(const std::optional<std::string>& text)
{
    if (engine::UILabel* message = MessageLabel()) {
        // The label is activated each time because an extra day's First phase hides it through
        // hideMessage. A message that is not set becomes an empty text.
        message->GetGameObject().SetActive(true);
        message->SetText(GetKinsokuText(message, text).value_or(""));
    }
}

void LoginBonusStampPanel::hideMessage()
{
    if (engine::UILabel* message = MessageLabel()) {
        message->SetText("");
        message->GetGameObject().SetActive(false);
    }
}

void LoginBonusStampPanel::changeNextPhase()
{
    // The phases are numbered in order, so adding one gives the next. In Finish the call does
    // nothing.
    if (currentPhase < phase::Finish) {
        changePhase(static_cast<phase>(static_cast<int32_t>(currentPhase) + 1));
    }
}

void LoginBonusStampPanel::changePhase(phase next)
{
    // A tap may have moved on before a scheduled step came: that step belongs to the phase left.
    CancelInvoke();
    currentPhase = next;
    // Null when the card is shown without a controller; the title then names month 0 and both
    // dates stay empty.
    const LoginbonusData* data = parentPanel && parentPanel->Data() ? parentPanel->Data().get() : nullptr;
    switch (next) {
    case phase::First: {
        if (engine::UILabel* title = TitleLabel()) {
            if (data && data->Title()) {
                title->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::LoginBonusTitle), {*data->Title()}));
            } else {
                title->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::LoginBonusMonthTitle),
                                                     {std::to_string(data ? data->CurrentMonth() : 0)}));
            }
        }
        if (engine::UISprite* stamp = StampImage()) {
            stamp->GetGameObject().SetActive(false);
        }
        if (engine::GameObject* getItem = GetItem()) {
            getItem->SetActive(false);
        }
        if (extraFlag) {
            hideMessage();
        } else {
            setMessage(currentBonus->Message());
        }
        // The cells must exist before the Stamp phase, as building them also sets currentCell, the
        // target of the flying stamp.
        refleshCellList();
        const GameSystem* system = GameSystem::Instance();
        if (engine::UILabel* start = label(startDateLabelPath)) {
            start->SetText(data && system ? system->ChangeFormatDateStringJST2EST(data->BegDate(), true) : "");
        }
        if (engine::UILabel* end = label(endDateLabelPath)) {
            end->SetText(data && system ? system->ChangeFormatDateStringJST2EST(data->EndDate(), false) : "");
        }
        if (extraFlag) {
            if (AbstractRoot* root = Root()) {
                const engine::Ref<LoginBonusStampPanel> self(this);
                // On an extra day the slide-in's callback moves the card on without a tap. It may
                // come after the card has gone, hence the Ref.
                root->AddSlideInEffectPanel(AbstractRoot::SlideInEffectType::ExtraLoginBonus, nullptr, [self] {
                    if (LoginBonusStampPanel* p = self.Get()) {
                        playSE("se_ok");
                        p->changeNextPhase();
                    }
                });
            }
        }
        break;
    }
    case phase::Stamp:
        // An extra day has no cell to stamp, so just the message changes and no step is scheduled;
        // a tap goes on.
        if (extraFlag) {
            setMessage(SystemTextExt::Text(SystemText::ExtraLoginBonusMessage));
        } else {
            setMessage(SystemTextExt::Text(SystemText::LoginBonusStampMessage));
            startStampAnimation();
        }
        break;
    case phase::GetItem:
        if (!extraFlag) {
            // Needed even after a full flight, and above all when a tap cut it short: it puts the
            // stamp in its final place.
            endStampAnimation();
        }
        if (engine::GameObject* getItem = GetItem()) {
            getItem->SetActive(true);
            // Each tween starts over, so the decoration plays from its beginning. Its end arrives
            // as EndGetItemAnimation, which schedules the last phase.
            for (engine::Tweener* tween : getItem->GetComponents<engine::Tweener>()) {
                tween->ResetToBeginning();
                tween->PlayForward();
            }
        }
        setMessage(StringExt::FormatText(SystemTextExt::Text(SystemText::LoginBonusGetItemMessage),
                                         {currentBonus->ItemName()}));
        // The burst is created once and kept in a Ref, so Close can destroy it.
        if (!particle) {
            particle = ResourceLoad::Particle("ItemGetParticle");
            if (engine::GameObject* burst = particle.Get()) {
                burst->SetParent(&GetGameObject(), false);
            }
        }
        playSE("se_get");
        break;
    case phase::Finish: {
        const std::optional<MasterLoginbonus> next = nextBonus();
        // Both conditions are needed. On day 20 with 23 rows nextBonus finds day 21, but
        // isExistNextBonus is false and the message about the received article stays.
        if (next && isExistNextBonus) {
            setMessage(StringExt::FormatText(SystemTextExt::Text(SystemText::LoginBonusNextItemMessage), {next->ItemName()}));
        }
        if (isMonthly) {
            // The notification is set up by the monthly card alone and is told whether no next
            // bonus was found, extra days included.
            NotificateData::AddNextLoginbonus(!next);
        }
        break;
    }
    default:
        break;
    }
}

void LoginBonusStampPanel::startStampAnimation()
{
    engine::UISprite* stamp = StampImage();
    if (!stamp) {
        return;
    }
    engine::GameObject& object = stamp->GetGameObject();
    LoginBonusStampCell* cell = currentCell.Get();
    engine::UISprite* target = cell ? cell->StampImage() : nullptr;
    // A card without a cell for today has nowhere to put the stamp: none flies, and the card moves
    // on as if it had landed.
    if (!target) {
        EndStampMoveAnimation();
        return;
    }
    object.SetActive(true);
    for (engine::Tweener* tween : object.GetComponents<engine::Tweener>()) {
        if (auto* move = dynamic_cast<engine::TweenPosition*>(tween)) {
            const engine::Transform* parent = object.GetTransform().Parent();
            const engine::Vector3 world = target->GetGameObject().GetTransform().Position();
            // The tween works in the coordinates of the stamp's parent, while the cell lies
            // elsewhere in the tree. The cell's world position is therefore converted; without a
            // parent the two are the same.
            move->To = parent ? parent->InverseTransformPoint(world) : world;
        }
        // Restarted after To is set, so the flight runs from its start to the new target.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    playSE("se_stamp");
}

// Brings the stamp to the state a finished flight would leave: full size, opaque, on today's cell.
// A tap in mid-flight would otherwise freeze it or let it fly on.
void LoginBonusStampPanel::endStampAnimation()
{
    engine::UISprite* stamp = StampImage();
    if (!stamp) {
        return;
    }
    engine::GameObject& object = stamp->GetGameObject();
    object.GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
    stamp->SetAlpha(1);
    if (LoginBonusStampCell* cell = currentCell.Get()) {
        if (engine::UISprite* target = cell->StampImage()) {
            object.GetTransform().SetPosition(target->GetGameObject().GetTransform().Position());
        }
    }
    // The tweens are removed after the position is set, so none of them can move the stamp away
    // again.
    for (engine::Tweener* tween : object.GetComponents<engine::Tweener>()) {
        engine::Destroy(tween);
    }
}

// The end of an animation does not change the phase itself but schedules the change. A tap before
// the delay is over goes through changePhase, which cancels the scheduled step, so no phase is
// skipped.
void LoginBonusStampPanel::EndStampMoveAnimation() { Invoke("changeNextPhase", stampDelay); }

void LoginBonusStampPanel::EndGetItemAnimation() { Invoke("changeNextPhase", getItemDelay); }

void LoginBonusStampPanel::ScreenButtonClick()
{
    switch (currentPhase) {
    case phase::First:
    case phase::Stamp:
        playSE("se_ok");
        changeNextPhase();
        break;
    case phase::Finish:
        playSE("se_ok");
        Close();
        break;
    // Taps during GetItem are ignored; that phase ends through the decoration's scheduled step.
    default:
        break;
    }
}

void LoginBonusStampPanel::createCellList()
{
    currentCell = nullptr;
    // Without a bonus today is 0, which matches no normal day, so no cell becomes the current one.
    const int32_t today = currentBonus ? currentBonus->Day() : 0;
    for (const auto& row : currentList) {
        // Extra days have no cell of their own. On such a day currentCell therefore stays null,
        // which startStampAnimation allows for.
        if (!row || row->Day() > normalLastCount) {
            continue;
        }
        engine::GameObject* object = createCell();
        LoginBonusStampCell* cell = object ? object->GetComponent<LoginBonusStampCell>() : nullptr;
        if (!cell) {
            continue;
        }
        cell->Initialize(this, *row);
        if (row->Day() == today) {
            currentCell = cell;
        }
    }
}

std::optional<MasterLoginbonus> LoginBonusStampPanel::nextBonus() const
{
    if (!currentBonus) {
        return std::nullopt;
    }
    int32_t next = currentBonus->Day() + 1;
    // The first test is true from the last normal day on, so the difference below is not negative,
    // and a count of at least 1 rules out a division by zero.
    if (next > normalLastCount && extraCount >= 1) {
        // Walks through the extra days in a circle. With 3 of them day 21 leads to 20 + (1 % 3) +
        // 1 = 22, and day 23 leads back to 20 + (3 % 3) + 1 = 21.
        next = normalLastCount + ((currentBonus->Day() - normalLastCount) % extraCount) + 1;
    }
    const std::string tomorrow = GameSystem::Date2String(GameSystem::CorrectedNow().AddDays(1));
    for (const auto& row : currentList) {
        // The row must be valid at this time tomorrow, not today: begun by then, the exact second
        // included, and ending later than that. The first matching row wins.
        if (row && row->Day() == next && !(row->BegDate() > tomorrow) && row->EndDate() > tomorrow) {
            return *row;
        }
    }
    return std::nullopt;
}

void LoginBonusStampPanel::Close()
{
    // A scheduled phase change must not fire on a card that has been closed.
    CancelInvoke();
    if (engine::GameObject* burst = particle.Get()) {
        engine::Destroy(burst);
    }
    particle = nullptr;
    if (parentPanel) {
        // The base Close is not called: the card's object stays, and the controller hides it when
        // it starts the next kind, or closes itself after the last. This comes last, after the
        // card has cleaned up.
        parentPanel->ChangeNextType();
    }
}

} // namespace kingdom
