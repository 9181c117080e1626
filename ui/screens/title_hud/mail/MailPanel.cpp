// MailPanel: opening, the list, receiving one mail or all of them, the history tab, composing and closing.
#include "ui/screens/title_hud/mail/MailPanel.h"

#include <algorithm>
#include <map>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIWidget.h"
#include "server/account/TovikGem.h"
#include "server/http/HttpSystem.h"
#include "server/user/User.h"
#include "server/user/UserMailRequest.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "ui/screens/title_hud/mail/MailBoxReader.h"
#include "ui/screens/title_hud/mail/MailData.h"
#include "ui/screens/items_shops/missions/OfflineActionAndMissionListPanel.h"
#include "ui/screens/title_hud/mail/MailListCell.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "ui/screens/title_hud/widgets/TabObject.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Runs the gift box: it lists unread gifts or the receiving history, hands gifts to the player
// singly or in bulk, and opens the panels for reading and writing. Initialize must find its
// widgets before anything else works; the mailbox load then fills the list. The grid is given only
// a count and fetches each row through nodeSet. Single and bulk receipt both pass through
// viewMail, which gives the gift and marks the mail read. currentMail carries the chosen mail to
// the details, reply, delete and weapon exchange steps.
std::string mailPanelFormat(SystemText id, std::initializer_list<std::optional<std::string>> args)
{
    return StringExt::FormatText(SystemTextExt::Text(id), args);
}

// With no GameSystem or no HttpSystem this is false, so the wait in bulkReceipt cannot hang on a
// missing queue.
bool panelIsCommunication()
{
    const GameSystem* system = GameSystem::Instance();
    const HttpSystem* queue = system ? system->HttpManager() : nullptr;
    return queue && queue->IsCommunication();
}

bool isNowSaving()
{
    const GameSystem* system = GameSystem::Instance();
    return system && system->IsNowSaving();
}

// Not lapsed, not read, with a gift.
bool checkUnreadGift(const MailData& mail) { return mail.IsEnableLimit() && !mail.ReadedFlag() && mail.IsGift(); }

} // namespace

void MailPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "LightweightGrid", gridPath);
    engine::Fields::Read(fields, "ScrollView", scrollViewPath);
    engine::Fields::Read(fields, "MicroWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "MailListCell", cellPath);
    engine::Fields::Read(fields, "CloseFooterButton", closeFooterPath);
    engine::Fields::Read(fields, "BulkReceiptFooterButton", bulkFooterPath);
    engine::Fields::Read(fields, "TabObject", tabObjectPath);
}

bool MailPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<MailPanel> table{
        {"CreateButtonClick", [](MailPanel& p, const std::any&) { p.CreateButtonClick(); }},
        {"confirmButtonClick", [](MailPanel& p, const std::any&) { p.confirmButtonClick(); }},
        {"weaponRecycleYesButtonClick", [](MailPanel& p, const std::any&) { p.weaponRecycleYesButtonClick(); }},
        {"BulkReceiptButtonClick", [](MailPanel& p, const std::any&) { p.BulkReceiptButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// An empty path, a missing child and a child without the wanted component all give nullptr.
template <class T>
T* MailPanel::widget(const std::string& path) const
{
    engine::GameObject* object = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return object ? object->GetComponent<T>() : nullptr;
}

// ---- Opening ----

void MailPanel::Initialize(CloseDelegate closeDelegate)
{
    SetCloseDelegate(std::move(closeDelegate));
    // Paused before the widgets are checked. Each way out has to pass through Close, which resumes
    // the animals; the early exit below does so too.
    WorldData::PauseAllAnimals(WorldData::PauseMode::Mail);
    mailBoxReader = MailBoxReader::Create(&GetGameObject());
    lightweightGrid = widget<LightweightGrid>(gridPath);
    microWindowLabel = widget<engine::UILabel>(microWindowLabelPath);
    mailListCell = cellPath.empty() ? nullptr : GetGameObject().FindChild(cellPath);
    closeFooterButton = widget<FooterButton>(closeFooterPath);
    bulkReceiptFooterButton = widget<FooterButton>(bulkFooterPath);
    engine::UIScrollView* scroll = widget<engine::UIScrollView>(scrollViewPath);
    // All of these are required, and the panel closes at once if one is missing. The tab strip is
    // not among them: without it the panel simply stays on the unread list.
    if (!lightweightGrid || !microWindowLabel || !mailListCell || !closeFooterButton || !bulkReceiptFooterButton ||
        !mailBoxReader || !scroll) {
        Close();
        return;
    }
    LightweightGrid* grid = lightweightGrid.Get();
    grid->scrollView = scroll;
    grid->widget = grid->GetGameObject().GetComponent<engine::UIWidget>();
    grid->NonItemMessage = microWindowLabel.Get();
    grid->SetNodeObject(mailListCell.Get());
    // The row size is taken from the cell's own widget; without that widget the grid keeps the
    // size it has.
    if (const engine::UIWidget* cell = mailListCell->GetComponent<engine::UIWidget>()) {
        grid->SetCellSize(cell->Width(), cell->Height());
    }

    addCommonParts(SystemTextExt::Text(SystemText::GiftBox), true, true);
    updateBulkButton();
    initialize();
    microWindowLabel->SetText(SystemTextExt::Text(SystemText::MailListNoCell));
    engine::Ref<MailPanel> self(this);
    // This handler and those below look the panel up through the Ref when they run and do nothing
    // if it is gone, since they are kept by other objects.
    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        if (MailPanel* p = self.Get()) {
            p->nodeSet(row, index);
        }
    };
    closeFooterButton->SetButtonEvent(this, [self] {
        if (MailPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
    bulkReceiptFooterButton->SetButtonEvent(this, [self] {
        if (MailPanel* p = self.Get()) {
            p->BulkReceiptButtonClick();
        }
    });
    microWindowLabel->GetGameObject().SetActive(false);
    mailListCell->SetActive(false);
    // Set before the tabs are added. changeTab ignores the list already shown, and anything at all
    // until initFlag is set, so a callback made while the strip is being built changes nothing.
    listType = ListType::Unread;
    // The strip's first tab starts on: the unread gifts.
    tabObject = widget<TabObject>(tabObjectPath);
    if (TabObject* tabs = tabObject.Get()) {
        tabs->GetGameObject().SetActive(true);
        tabs->Initialization(this);
        for (const ListType t : {ListType::Unread, ListType::ReceivingHistory}) {
            const SystemText label = t == ListType::Unread ? SystemText::Unread : SystemText::ReceivingHistory;
            tabs->Add(SystemTextExt::Text(label), [self, t](bool on) {
                // A tab reports being switched off as well as on; only the one going on may change
                // the list.
                if (MailPanel* p = self.Get(); p && on) {
                    p->changeTab(t);
                }
            });
        }
    }

    mailBoxReader->UnreadMailLoad([self] {
        if (MailPanel* p = self.Get()) {
            // CloseButtonClick compares against this count to tell whether gifts were received, so
            // it is taken before any mail can be opened from the list.
            p->beginUnreadGiftCount = p->unreadGiftCount();
            p->createList();
            p->initFlag = true;
        }
    });
}

// ---- Lists ----

MailPanel::Mails MailPanel::UnreadAndGiftList() const
{
    Mails list;
    const MailBoxReader* reader = mailBoxReader.Get();
    if (!reader || !reader->UnreadMailList()) {
        return list;
    }
    // The result is a new vector sharing the mails, so it can be walked while mails are being
    // marked read.
    for (const std::shared_ptr<MailData>& mail : *reader->UnreadMailList()) {
        if (mail && checkUnreadGift(*mail)) {
            list.push_back(mail);
        }
    }
    return list;
}

MailPanel::Mails MailPanel::ViewList() const
{
    // receivingHistoryList must point to a list whenever the history is the current tab; changeTab
    // puts an empty one in place of a missing answer.
    return listType == ListType::ReceivingHistory ? *receivingHistoryList : UnreadAndGiftList();
}

// Buttons are held back during a bulk receipt, a save, a mailbox load or a history load, on top of
// the base panel's own conditions.
bool MailPanel::isEnableButtons() const
{
    const MailBoxReader* reader = mailBoxReader.Get();
    return AbstractPanel::isEnableButtons() && !isBulkReceipt && !isNowSaving() && !(reader && reader->IsLoading()) &&
           !receivingHistoryLoading;
}

// Call this after anything that changes the shown list or the tab. Only the count goes to the
// grid; nodeSet calls ViewList again for each row, so an index refers to the list as it is at that
// moment.
void MailPanel::createList()
{
    if (LightweightGrid* grid = lightweightGrid.Get()) {
        const int count = static_cast<int>(ViewList().size());
        if (count != grid->Max()) {
            grid->Set(count, 0);
        } else {
            grid->Set(count);
        }
    }
    updateBulkButton();
}

void MailPanel::nodeSet(engine::GameObject* gobj, int realIndex)
{
    MailListCell* cell = gobj ? gobj->GetComponent<MailListCell>() : nullptr;
    if (!cell) {
        return;
    }
    const Mails list = ViewList();
    // An index outside the list gives a null mail, for which the cell hides itself.
    std::shared_ptr<MailData> mail =
        realIndex >= 0 && realIndex < static_cast<int>(list.size()) ? list[static_cast<size_t>(realIndex)] : nullptr;
    cell->Initialize(this, std::move(mail), listType);
}

void MailPanel::updateBulkButton()
{
    if (FooterButton* bulk = bulkReceiptFooterButton.Get()) {
        // Bulk receipt applies to unread gifts only, so the button is off in the history even if
        // gifts are waiting.
        bulk->SetEnable(unreadGiftCount() >= 1 && listType == ListType::Unread);
    }
}

void MailPanel::okAlert(const std::string& message)
{
    OpenStandardAlert(AbstractRoot::AlertType::Normal, message, &GetGameObject(), {{SystemText::OK, ""}});
}

// ---- Receipt ----

bool MailPanel::viewMail(const std::shared_ptr<MailData>& selectedMail, bool bulk, bool& isSavePc)
{
    // Returns true when the mail was dealt with and the list must be rebuilt, false when it stays
    // as it was. isSavePc is set to true when a gift was taken and is never cleared here, so the
    // caller must start it at false. In bulk no alert, details or item screen is opened, and
    // saving is left to bulkReceipt.
    if (!selectedMail) {
        return false;
    }
    // Set before any check, because the details panel, reply, delete and the weapon exchange all
    // read currentMail.
    currentMail = selectedMail;
    MailData& mail = *selectedMail;
    const uint32_t msgId = mail.MessageId();
    if (mail.IsReaded()) {
        if (!bulk) {
            openDetailsPanel();
        }
        return false;
    }
    HumanData* player = WorldData::PlayerData();
    if (!player) {
        return false;
    }
    // Both lambdas are for use within this call only: given holds markRead by reference.
    const auto markRead = [msgId, bulk] { User::SetReadedMail(msgId, bulk); };
    // A gift reaching the player now: remembered before the mailbox is saved with the read mark.
    const auto given = [msgId, &markRead] {
        User::SetGiftGiven(msgId);
        markRead();
    };
    if (mail.IsItem()) {
        const ItemData stack = mail.Item();
        // An item mail with no usable stack has nothing to hand over, so it is just marked read;
        // isSavePc stays untouched.
        if (!stack.IsExist() || stack.Count() <= 0) {
            markRead();
            if (!bulk) {
                openDetailsPanel();
            }
            return true;
        }
        // Checked before the mail is marked, so a gift that does not fit stays unread and can be
        // taken later.
        if (player->IsLimitStackItem(stack.Id(), stack.Count())) {
            if (!bulk) {
                okAlert(mailPanelFormat(SystemText::MailItemLimitHave, {stack.Name()}));
            }
            return false;
        }
        // cancelByLimit sets this mark on mails that would go over the bulk limit. Opened singly,
        // such a mail is still received.
        if (bulk && mail.IsDisableBulk()) {
            return false;
        }
        // A delayed item is not added here, nor recorded as given; the mail is only marked read.
        // bulkReceipt leaves it out of its own count for the same reason.
        const bool delayed = User::IsEnableGiftDelay(stack);
        if (delayed) {
            markRead();
        } else {
            given();
            player->AddItem(stack, false);
        }
        isSavePc = true;
        if (bulk) {
            return true;
        }
        // Saved before the item screen opens. In bulk this point is not reached, so a long run
        // does not save once per mail.
        WorldData::SavePC(false, true);
        openItemGet(ArticleType::Item, stack.Id(), stack.Count());
        return true;
    }
    if (mail.IsWeapon()) {
        WeaponData weapon = mail.Weapon();
        // A weapon can be held only once. Opened singly, a second one may be exchanged for the
        // recycle item; in bulk it is passed over and stays unread.
        if (player->IsHaveWeapon(weapon.WeaponId())) {
            if (bulk) {
                return false;
            }
            std::string message = mailPanelFormat(SystemText::MailAlreadyHave, {weapon.Name()});
            const MasterItem* recycle = Master::GetItemRecord(recycleItemId);
            if (recycle && weapon.IsCanRecycle()) {
                message += "\n" + mailPanelFormat(SystemText::ExchangeConfirm, {recycle->Name(), std::to_string(weapon.Point())});
                // The exchange is offered only if the whole amount fits. Otherwise a warning is
                // added to the text and the alert has just an OK button.
                if (!player->IsLimitStackItem(recycleItemId, static_cast<int32_t>(weapon.Point()))) {
                    engine::Ref<MailPanel> self(this);
                    // The alert's Yes comes later, when another mail may have become current, so
                    // the mail is kept here and made current again before the exchange.
                    std::shared_ptr<MailData> held = selectedMail;
                    std::vector<AlertPanel::ButtonParam> buttons;
                    buttons.emplace_back(SystemTextExt::Text(SystemText::No), nullptr, std::nullopt, true, AtlasImage::button_foot_green,
                                         false, true);
                    buttons.emplace_back(
                        SystemTextExt::Text(SystemText::Yes),
                        [self, held] {
                            if (MailPanel* p = self.Get()) {
                                p->currentMail = held;
                                p->weaponRecycleYesButtonClick();
                            }
                        },
                        true, AtlasImage::button_foot_green, false, true);
                    if (AbstractRoot* root = AbstractRoot::Find()) {
                        root->AddAlertPanel(AbstractRoot::AlertType::Normal, message, std::move(buttons), std::nullopt, true);
                    }
                    // Nothing has been received yet; weaponRecycleYesButtonClick marks the mail
                    // and rebuilds the list if the player agrees.
                    return false;
                }
                message += "\n" + std::string(AbstractRoot::WarningTextColorHex) + SystemTextExt::Text(SystemText::WarningItemLimit) + "[-]";
            } else {
                message += "\n" + SystemTextExt::Text(SystemText::WeaponNotRecycle);
            }
            okAlert(message);
            return false;
        }
        given();
        player->AddWeapon(weapon.WeaponId());
        isSavePc = true;
        if (bulk) {
            return true;
        }
        WorldData::SavePC(false, true);
        openItemGet(ArticleType::Weapon, weapon.WeaponId(), 1);
        return true;
    }
    if (mail.IsSkill()) {
        const SkillData skill = mail.Skill();
        // Unlike a weapon, a skill already known has no exchange, so its mail stays unread.
        if (player->IsHaveSkill(skill.SkillId())) {
            if (!bulk) {
                okAlert(mailPanelFormat(SystemText::MailAlreadyHave, {skill.Name()}));
            }
            return false;
        }
        given();
        player->AddSkill(skill.SkillId(), SkillSlot::None, 0);
        isSavePc = true;
        if (bulk) {
            return true;
        }
        WorldData::SavePC(false, true);
        openItemGet(ArticleType::Skill, skill.SkillId(), 1);
        return true;
    }
    if (mail.IsGem()) {
        const int32_t gems = mail.Gem();
        // The gems are credited first and the mail is marked only on success; marking it earlier
        // would lose the gift if SetGift refused.
        if (!TovikGem::SetGift(gems)) {
            if (!bulk) {
                okAlert(SystemTextExt::Text(SystemText::MailAddGemError));
            }
            return false;
        }
        given();
        isSavePc = true;
        if (bulk) {
            return true;
        }
        WorldData::SavePC(false, true);
        // The Confirm button comes back as confirmButtonClick, which then opens the details.
        OpenStandardAlert(AbstractRoot::AlertType::Normal, mailPanelFormat(SystemText::MailAddGemSuccess, {std::to_string(gems)}),
                          &GetGameObject(), {{SystemText::Confirm, "confirmButtonClick"}});
        return true;
    }
    // Only mails without a gift get this far. Bulk receipt leaves them unread; opened singly, they
    // are marked read and shown.
    if (bulk) {
        return false;
    }
    User::SetReadedMail(msgId, false);
    openDetailsPanel();
    return true;
}

// Adds the list rebuild to viewMail. bulkReceipt calls viewMail directly, because it needs the
// result for its count.
void MailPanel::ViewMail(const std::shared_ptr<MailData>& selectedMail, bool bulk, bool& isSavePc)
{
    if (viewMail(selectedMail, bulk, isSavePc)) {
        createList();
    }
}

void MailPanel::confirmButtonClick()
{
    playSE("se_ok");
    openDetailsPanel();
}

// Finishes the exchange on currentMail, which the alert's Yes sets just before. The weapon's
// points become the number of recycle items: a weapon of 30 points gives a stack of 30. A missing
// mail, player or weapon ends it before anything is marked.
void MailPanel::weaponRecycleYesButtonClick()
{
    playSE("se_ok");
    HumanData* player = WorldData::PlayerData();
    if (!currentMail || !player) {
        return;
    }
    const WeaponData weapon = currentMail->Weapon();
    if (!weapon.IsExist()) {
        return;
    }
    const ItemData stack(recycleItemId, static_cast<int32_t>(weapon.Point()));
    User::SetGiftGiven(currentMail->MessageId());
    User::SetReadedMail(currentMail->MessageId(), false);
    player->AddItem(stack, false);
    createList();
    openItemGet(ArticleType::Item, stack.Id(), stack.Count());
}

// The details panel follows the item screen, which receives it as a callback; the callback does
// nothing if this panel has gone by then.
void MailPanel::openItemGet(ArticleType kind, uint32_t id, int32_t count)
{
    AbstractRoot* root = AbstractRoot::Find();
    engine::Ref<MailPanel> self(this);
    const auto details = [self] {
        if (MailPanel* panel = self.Get()) {
            panel->openDetailsPanel();
        }
    };
    // Without the item-get screen the details open at once.
    if (!root || !root->AddItemGetPanel(id, kind, count, details)) {
        openDetailsPanel();
    }
}

void MailPanel::openDetailsPanel()
{
    // One details panel at a time: while one is set, a further request is dropped.
    if (mailDetailsPanel) {
        return;
    }
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return;
    }
    engine::Ref<MailPanel> self(this);
    mailDetailsPanel = root->AddMailDetailsPanel(this, [self] {
        if (MailPanel* p = self.Get()) {
            p->updateBulkButton();
        }
    });
}

// ---- Bulk receipt ----

void MailPanel::BulkReceiptButtonClick()
{
    // Tested again here because the button's enabled state alone does not cover saving and
    // loading.
    if (isBulkReceipt || unreadGiftCount() < 1 || !isEnableButtons() || listType == ListType::ReceivingHistory) {
        return;
    }
    // Despite its name, cancelByLimit returns true when at least one gift can be received and the
    // run may go ahead.
    if (cancelByLimit()) {
        // Set before the coroutine starts, so isEnableButtons blocks closing and a second run
        // until bulkReceipt clears it.
        isBulkReceipt = true;
        playSE("se_ok");
        addNowLoadingPanel();
        StartCoroutine(bulkReceipt());
    } else {
        okAlert(SystemTextExt::Text(SystemText::MailItemLimitOver));
    }
}

// A trial run that gives nothing: it counts the gifts that could be received and collects those
// that could not. If none can, it returns false without marking any mail; otherwise it marks the
// collected ones, and bulkReceipt clears the marks at the end.
bool MailPanel::cancelByLimit()
{
    const Mails list = UnreadAndGiftList();
    if (list.empty()) {
        return false;
    }
    const HumanData* player = WorldData::PlayerData();
    std::map<uint32_t, int64_t> totals;
    Mails held;
    int32_t receivable = 0;
    for (const std::shared_ptr<MailData>& mail : list) {
        if (!mail || !mail->IsEnableLimit() || mail->ReadedFlag() || !mail->IsGift()) {
            continue;
        }
        if (mail->IsItem()) {
            const ItemData stack = mail->Item();
            if (!stack.IsExist()) {
                continue;
            }
            // One running total per item id, begun with what the player holds, so several mails of
            // one item are judged together. If bulkItemLimit were 100 with 95 held, mails of 3, 4
            // and 1 would go 98, 102 and 99: the second is held back and its count taken off
            // again, so the third still fits.
            auto [it, first] = totals.try_emplace(stack.Id(), 0);
            if (first) {
                it->second = player ? player->CountItem(stack.Id()) : 0;
            }
            it->second += stack.Count();
            // The limit itself is already too much: a total equal to bulkItemLimit is held back.
            if (it->second < bulkItemLimit) {
                ++receivable;
            } else {
                it->second -= stack.Count();
                held.push_back(mail);
            }
        } else if (mail->IsWeapon()) {
            // Only weapons already owned are held back. Two mails with the same new weapon both
            // count here, but viewMail refuses the second once the first has been added.
            if (player && player->IsHaveWeapon(mail->WeaponId())) {
                held.push_back(mail);
            } else {
                ++receivable;
            }
        } else if (mail->IsSkill()) {
            if (player && player->IsHaveSkill(mail->SkillId())) {
                held.push_back(mail);
            } else {
                ++receivable;
            }
        } else if (mail->IsGem()) {
            // Each gem mail is measured by itself against the present gem count, with no running
            // total; SetGift in viewMail has the last word.
            if (static_cast<int64_t>(mail->Gem()) + TovikGem::GetGemCount() < bulkGemLimit) {
                ++receivable;
            } else {
                held.push_back(mail);
            }
        }
    }
    if (receivable == 0) {
        return false;
    }
    for (const std::shared_ptr<MailData>& mail : held) {
        mail->SetDisableBulk();
    }
    return true;
}

// Receives the gifts in one go, saves once, waits for the save and the server, and then reports
// the count. The loading panel and isBulkReceipt stay on across the wait, and both are cleared at
// the end even if there was nothing to receive.
engine::Routine MailPanel::bulkReceipt()
{
    int32_t received = 0;
    if (isExistUnreadGift()) {
        bool savePc = false;
        // The loop runs over its own copy of the list, so mails that become read on the way do not
        // disturb it; each is tested again just before its turn.
        for (const std::shared_ptr<MailData>& mail : UnreadAndGiftList()) {
            if (!mail || !checkUnreadGift(*mail)) {
                continue;
            }
            bool changed = false;
            if (viewMail(mail, true, changed)) {
                createList();
                // A delayed gift is counted when the server confirms its read.
                if (!(mail->IsItem() && User::IsEnableGiftDelay(mail->Item()))) {
                    ++received;
                }
            }
            // One changed mail is enough to require the save after the loop, and later mails
            // cannot reset it.
            savePc = savePc || changed;
        }
        createList();
        if (savePc) {
            WorldData::SavePC(false, false);
        }
        User::SaveMail(true);
        // Looks again every 0.1 seconds until neither a save nor a request is running.
        // GetReadedBulkMailCount is read only after that, as it adds the delayed gifts the server
        // has confirmed.
        while (isNowSaving() || panelIsCommunication()) {
            co_await engine::WaitSeconds{0.1f};
        }
        received += User::GetReadedBulkMailCount();
        // The marks are lifted from the whole mailbox, so the next run judges each mail by what
        // the player holds then.
        if (const User::MailList& box = User::Mail()) {
            for (const std::shared_ptr<MailData>& mail : *box) {
                mail->CancelDisableBulk();
            }
        }
    }
    removeNowLoadingPanel();
    updateBulkButton();
    isBulkReceipt = false;
    okAlert(mailPanelFormat(SystemText::BulkReceiptFinished, {std::to_string(received)}));
}

// ---- Tabs ----

void MailPanel::changeTab(ListType t)
{
    // Does nothing for the tab already shown or before the first mailbox load has finished.
    if (t == listType || !initFlag) {
        return;
    }
    listType = t;
    if (t == ListType::Unread) {
        createList();
        return;
    }
    // The fetched history is reused while the unread gift count is the same as at the fetch.
    // Fetched with 5 unread, it is requested again once one has been received and 4 are left.
    if (historyFetched && oldListCount == unreadGiftCount()) {
        createList();
        return;
    }
    oldListCount = unreadGiftCount();
    // Keeps the buttons blocked until the answer comes. listType has already changed, so
    // updateBulkButton turns the bulk button off at once.
    receivingHistoryLoading = true;
    updateBulkButton();
    engine::Ref<MailPanel> self(this);
    UserMailRequest::ReqMailHistory(0, [self](User::MailList answer) {
        MailPanel* p = self.Get();
        if (!p) {
            return;
        }
        p->receivingHistoryLoading = false;
        // A missing answer counts as an empty history, so ViewList always has a list to read
        // afterwards.
        auto list = answer ? answer : std::make_shared<Mails>();
        if (list->size() >= 2) {
            // Newest first. The dates are compared as text, which needs a form whose text order is
            // also its time order; mails with equal dates keep the order of the answer.
            std::stable_sort(list->begin(), list->end(),
                             [](const std::shared_ptr<MailData>& a, const std::shared_ptr<MailData>& b) {
                                 return a->Date() > b->Date();
                             });
        }
        p->receivingHistoryList = std::move(list);
        p->historyFetched = true;
        p->createList();
    });
}

// ---- Composing and deleting ----

void MailPanel::openInputPanel(std::optional<std::string> to)
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!root) {
        return;
    }
    // With a name in to, the input panel offers that recipient alone; with nullopt it offers its
    // full list.
    engine::GameObject* input = root->AddMailInputPanel(this, std::move(to));
    mailInputPanel = input;
    if (input) {
        input->SetParent(&GetGameObject());
    }
}

void MailPanel::CreateButtonClick()
{
    if (mailInputPanel) {
        return;
    }
    openInputPanel(std::nullopt);
    playSE("se_ok");
}

// Nothing opens without a current mail, for a mail that cannot be answered, or while an input
// panel is already set. The mail's sender becomes the recipient.
void MailPanel::OnReplyDetailsPanel()
{
    if (!currentMail || mailInputPanel || currentMail->IsDisableReply()) {
        return;
    }
    openInputPanel(currentMail->Sender());
}

// currentMail is cleared once its id has been used, so a later reply or second delete finds
// nothing to act on.
void MailPanel::deleteMail()
{
    if (!currentMail) {
        return;
    }
    User::DeleteMail(currentMail->MessageId());
    currentMail.reset();
    createList();
}

// Called by MailInputPanel after its checks and confirmation; none are repeated here. An item and
// count of 0 mean no attachment.
void MailPanel::SendMail(const std::string& to, const std::string& subject, const std::string& body, uint32_t item,
                         uint32_t count, ArticleType attachType)
{
    HttpRequest::Make<UserMailRequest>(to, subject, body, item, count, attachType);
}

// ---- Closing ----

void MailPanel::CloseButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    GameSystem* system = GameSystem::Instance();
    // A save is needed only if gifts have gone since the load: with 5 at the start and 3 now it
    // saves first, while with 5 or more, as when new ones arrived, it closes directly.
    if (unreadGiftCount() >= beginUnreadGiftCount || !system) {
        AbstractPanel::CloseButtonClick();
        return;
    }
    engine::Ref<MailPanel> self(this);
    // Given to StartSaveProc for both of its callbacks, so the panel closes by either. It calls
    // the base method by name, because this class's own CloseButtonClick would find the count
    // still lower and start another save.
    const auto close = [self] {
        if (MailPanel* p = self.Get()) {
            p->AbstractPanel::CloseButtonClick();
        }
    };
    system->StartSaveProc(close, close, false, true);
}

void MailPanel::Close()
{
    // The guard lets the animals be resumed once only, to match the single pause in Initialize.
    if (isClosed) {
        return;
    }
    if (AbstractRoot* root = AbstractRoot::Find()) {
        for (OfflineActionAndMissionListPanel* counter : root->FindPanels<OfflineActionAndMissionListPanel>()) {
            counter->RefleshList();
        }
    }
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Mail);
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddMailPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<MailPanel>("MailPanel", std::move(closeDelegate));
}

} // namespace kingdom
