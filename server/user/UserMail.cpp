// User: the mailbox list, its file "pl_mbox8885" and the read and delete commands it sends.
#include <algorithm>

#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "core/system/GameSystem.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "platform/engine/Debug.h"
#include "people/citizen/HumanData.h"
#include "server/user/User.h"
#include "server/user/UserMailRequest.h"
#include "ui/screens/title_hud/mail/MailData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Mails = std::vector<std::shared_ptr<MailData>>;

// The earlier mailbox: an enciphered list of mail objects. The player's mails, or nullopt.
std::optional<Mails> readEarlierMailbox()
{
    // Nullopt means that there is no earlier mailbox to take over, which LoadMail turns into an
    // empty box. A list that was read but holds no usable mail is returned as an empty list.
    FileSystem* files = FileSystem::Current();
    if (!files) {
        return std::nullopt;
    }
    std::optional<engine::SerialValue> stored = files->ReadCryptoObj(User::mailFile, true);
    const engine::SerialValue::List* rows = stored ? stored->Get<engine::SerialValue::List>() : nullptr;
    if (!rows) {
        return std::nullopt;
    }
    Mails mails;
    for (const engine::SerialValue& row : *rows) {
        // An entry that does not read is left out and the others are kept.
        if (std::shared_ptr<MailData> mail = MailData::FromSerial(row)) {
            mails.push_back(std::move(mail));
        }
    }
    return mails;
}

} // namespace

int32_t User::LoadMail()
{
    // Everything is read into local lists first. The shared mail and givenGifts are replaced
    // together, and only when Dispose() reports a good read, so a damaged file cannot leave half a
    // box behind.
    if (SaveManager::LoadOpen(mailFile8885, true)) {
        const int32_t count = SaveManager::ReadInt();
        auto list = std::make_shared<Mails>();
        // A count that more records than the file holds could not fit is damage: the reader is then
        // flagged and reads nothing more.
        const int32_t reads = SaveManager::CheckCount(count, MailData::LeastRecordBytes) ? count : 0;
        for (int32_t i = 0; i < reads && !SaveManager::IsError(); ++i) {
            if (std::shared_ptr<MailData> loaded = MailData::Load8885()) {
                list->push_back(std::move(loaded));
            }
        }
        std::vector<uint32_t> given;
        // A file without the list of given gifts ends right after the mail records. The number is
        // read only when at least its 4 bytes are left, because reading past the end would make a
        // good file count as damaged.
        if (!SaveManager::IsError() && SaveManager::RemainingLoadBytes() >= sizeof(int32_t)) {
            const int32_t n = SaveManager::ReadInt();
            const int32_t givenReads = SaveManager::CheckCount(n, sizeof(uint32_t)) ? n : 0;
            for (int32_t i = 0; i < givenReads; ++i) {
                given.push_back(SaveManager::ReadUInt());
            }
        }
        if (SaveManager::Dispose()) {
            mail = std::move(list);
            givenGifts = std::move(given);
            return count;
        }
        // The file stays as it is; the next save writes the box as the game then holds it, with the
        // given gifts still known.
        engine::Debug::LogWarning("the mailbox file \"" + std::string(mailFile8885) +
                                  "\" is damaged and not used; the server's copy refills the box");
    } else {
        SaveManager::Dispose();
    }
    // Reached both when the file does not open and when it is damaged. givenGifts is not touched
    // on this path.
    std::optional<Mails> earlier = readEarlierMailbox();
    if (!earlier) {
        // An empty list and not null: SaveMail, FindMail and the other functions take null as a
        // box that is not loaded.
        mail = std::make_shared<Mails>();
        return 0;
    }
    std::erase_if(*earlier, [](const std::shared_ptr<MailData>& m) { return !m->IsMyMail(); });
    mail = std::make_shared<Mails>(std::move(*earlier));
    return static_cast<int32_t>(mail->size());
}

bool User::SaveMail(bool isBulk)
{
    // Starts at 0 for each save and is counted up by the callbacks below as the answers to the
    // read commands come in, so it is not final when this function returns.
    readedCount = 0;
    if (!mail || !isChangeMail()) {
        return false;
    }
    Mails& list = *mail;
    // The read commands go out before the read mails are taken off the list, since the list is the
    // only place that says which ones to send. In a bulk save, mails with IsDisableBulk() are
    // passed over here and also stay on the list below.
    for (const std::shared_ptr<MailData>& m : list) {
        if (!m->IsReaded() || !m->IsEnableLimit() || (isBulk && m->IsDisableBulk())) {
            continue;
        }
        // The callback keeps its own reference, because the mail is erased from the list long
        // before the answer arrives and its item is still needed then.
        std::shared_ptr<MailData> held = m;
        HttpRequest::Make<UserMailRequest>(m->MessageId(), false, [held] {
            // The server has now confirmed the read, so the id no longer has to be remembered as a
            // gift already given.
            std::erase(givenGifts, held->MessageId());
            ItemData stack = held->Item();
            const MasterItem* row = stack.Item();
            if (held->IsItem() && stack.Count() >= 1 && row && static_cast<int32_t>(row->Category()) >= 2) {
                ++readedCount;
                if (HumanData* player = WorldData::PlayerData()) {
                    player->AddItem(stack, true);
                }
            }
        });
    }
    // Wider than the sending loop: a read mail whose IsEnableLimit() is false leaves the box as
    // well, without a command having been sent for it.
    std::erase_if(list, [isBulk](const std::shared_ptr<MailData>& m) {
        return m->IsReaded() && !(isBulk && m->IsDisableBulk());
    });
    for (const std::shared_ptr<MailData>& m : list) {
        if (m->IsDelete()) {
            HttpRequest::Make<UserMailRequest>(m->MessageId(), true, nullptr);
        }
    }
    std::erase_if(list, [](const std::shared_ptr<MailData>& m) { return m->IsDelete(); });
    // Highest message id first: 3, 9, 5 becomes 9, 5, 3. The file keeps this order.
    std::stable_sort(list.begin(), list.end(), [](const std::shared_ptr<MailData>& a, const std::shared_ptr<MailData>& b) {
        return a->MessageId() > b->MessageId();
    });

    // Noted before the records are written, so that a failed write can mark exactly these mails
    // again. Without a mark, isChangeMail() would make the next SaveMail return at once.
    Mails changed;
    std::copy_if(list.begin(), list.end(), std::back_inserter(changed),
                 [](const std::shared_ptr<MailData>& m) { return m->IsChanged(); });
    // The switch is shared by all saves. It is off only while this file is written and is put back
    // on the good and the failed path alike, so no return may be added in between.
    const bool wasServerSave = SaveManager::IsServerSave();
    SaveManager::SetIsServerSave(false);
    bool written = SaveManager::CreateOpen(mailFile8885, false);
    if (written) {
        // Same order as LoadMail reads: number of mails, the mails, then the number of given gifts
        // and their ids.
        SaveManager::Write(static_cast<int32_t>(list.size()));
        for (const std::shared_ptr<MailData>& m : list) {
            m->Save8885();
        }
        // Older readers stop after the records, so the trailer is written only when there is one.
        if (!givenGifts.empty()) {
            SaveManager::Write(static_cast<int32_t>(givenGifts.size()));
            for (uint32_t id : givenGifts) {
                SaveManager::Write(id);
            }
        }
        written = SaveManager::CloseSave();
    } else {
        SaveManager::Dispose();
    }
    SaveManager::SetIsServerSave(wasServerSave);
    if (!written) {
        // Marked again, so that the next save writes them.
        for (const std::shared_ptr<MailData>& m : changed) {
            m->SetIsChanged(true);
        }
        return false;
    }
    // The earlier mailbox is deleted only after the new file is written, so a failed write never
    // leaves the player without either.
    if (GameSystem::Instance()) {
        if (FileSystem* files = GameSystem::Instance()->FileManager()) {
            files->DeleteFiles(mailFile);
        }
    }
    return true;
}

std::shared_ptr<MailData> User::FindMail(uint32_t msgId)
{
    if (!mail) {
        return nullptr;
    }
    auto it = std::find_if(mail->begin(), mail->end(), [msgId](const std::shared_ptr<MailData>& m) { return m->MessageId() == msgId; });
    return it == mail->end() ? nullptr : *it;
}

bool User::SetReadedMail(uint32_t msgId, bool isBulkReceipt)
{
    std::shared_ptr<MailData> found = FindMail(msgId);
    if (!found) {
        return false;
    }
    // With isBulkReceipt the mail is only marked; nothing is sent or written until SaveMail is
    // called. This lets a caller mark many mails and save once.
    found->SetReaded();
    return isBulkReceipt || SaveMail(false);
}

bool User::DeleteMail(uint32_t msgId)
{
    std::shared_ptr<MailData> found = FindMail(msgId);
    if (!found) {
        return false;
    }
    // SaveMail sends the delete command and takes the mail off the list. The result is that of the
    // save, so false can also mean that the mail was found but the file was not written.
    found->SetDelete();
    return SaveMail(false);
}

uint32_t User::FindLastMailID()
{
    // An id of 0 stands for an empty or unloaded box; the list request then leaves "mail_top" out.
    return mail && !mail->empty() ? mail->back()->MessageId() : 0;
}

bool User::IsUnreadMail()
{
    return mail && std::any_of(mail->begin(), mail->end(), [](const std::shared_ptr<MailData>& m) { return !m->IsReaded(); });
}

bool User::isChangeMail()
{
    return mail && std::any_of(mail->begin(), mail->end(), [](const std::shared_ptr<MailData>& m) { return m->IsChanged(); });
}

void User::SetGiftGiven(uint32_t msgId)
{
    // Each id is kept once and 0 is ignored. The ids are saved with the mailbox, so a gift given
    // before a restart is still known afterwards, until the server confirms the read.
    if (msgId != 0 && !IsGiftGiven(msgId)) {
        givenGifts.push_back(msgId);
    }
}

bool User::IsGiftGiven(uint32_t msgId)
{
    return std::find(givenGifts.begin(), givenGifts.end(), msgId) != givenGifts.end();
}

bool User::IsEnableGiftDelay(const ItemData& stack)
{
    const MasterItem* row = stack.Item();
    // The same condition under which the callback in SaveMail hands out an item; the two have to
    // stay in step.
    return stack.Count() > 0 && row && static_cast<int32_t>(row->Category()) > 1;
}

} // namespace kingdom
