// User: the static registry of the player's records that the game server keeps: skills, weapons, server-held items, rights, renames, the item dictionary, the mailbox and sale counts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/SkillData.h"
#include "battle/WeaponData.h"
#include "core/util/EnumTable.h"
#include "server/user/UserRight.h"
#include "server/world/WriteRequest.h"

namespace kingdom {

class HumanData;
class ItemData;
class MailData;
class UserDict;
class UserItem;
class UserRename;
class UserSale;

// Each list is absent (null) until it is loaded or first added to; every query treats an absent
// list as empty. An answer installs a new list object, so code that holds a list keeps the older
// one. Skill and weapon rows are values: a change is stored back at the row's position. Main
// thread only.
class User {
public:
#define KINGDOM_USER_TYPE(X) X(Skill, 0) X(Weapon, 1) X(Item, 2) X(Right, 3) X(Rename, 4) X(Dict, 5) X(Mail, 6) X(Sale, 7)
    KINGDOM_ENUM_IN_CLASS(Type, int32_t, KINGDOM_USER_TYPE)
#undef KINGDOM_USER_TYPE
    static constexpr int32_t TypeCount = 8;
    // The server's table names, by Type.
    static constexpr std::array<std::string_view, TypeCount> masterName = {
        "user_skill", "user_weapon", "user_item", "user_right", "user_rename", "user_dict", "user_mailbox", "user_sale"};

    template <class Row>
    using List = std::shared_ptr<std::vector<Row>>;
    using SkillList = List<SkillData>;
    using WeaponList = List<WeaponData>;
    using ItemList = List<std::shared_ptr<UserItem>>;
    using RightList = List<std::shared_ptr<UserRight>>;
    using RenameList = List<std::shared_ptr<UserRename>>;
    using DictList = List<std::shared_ptr<UserDict>>;
    using MailList = List<std::shared_ptr<MailData>>;
    using SaleList = List<std::shared_ptr<UserSale>>;
    // Rows sent to write.php by key: the position + 1 for skills, weapons and items, "1" for one row.
    using RowSet = WriteRequest::Rows;

    // ---- The tables ----
    static const SkillList& Skill() { return skill; }
    static void SetSkill(SkillList list) { skill = std::move(list); }
    static const WeaponList& Weapon() { return weapon; }
    static void SetWeapon(WeaponList list) { weapon = std::move(list); }
    static const ItemList& Item() { return item; }
    static void SetItem(ItemList list) { item = std::move(list); }
    static const RightList& Right() { return right; }
    static void SetRight(RightList list) { right = std::move(list); }
    static const RenameList& RenameItem() { return renameItem; }
    static void SetRenameItem(RenameList list) { renameItem = std::move(list); }
    static const DictList& DictItem() { return dictItem; }
    static void SetDictItem(DictList list) { dictItem = std::move(list); }
    static const MailList& Mail() { return mail; }
    static void SetMail(MailList list) { mail = std::move(list); }
    static const SaleList& Sale() { return sale; }
    static void SetSale(SaleList list) { sale = std::move(list); }
    // Used by the mailbox; 0 at start.
    static int32_t ReadedCount() { return readedCount; }
    static void SetReadedCount(int32_t value) { readedCount = value; }

    // The table's server name; empty for a value outside Type.
    static std::string GetName(Type type);
    // Drops all eight lists (readedCount stays).
    static void ResetUserData();
    // Back to the start of the program: the lists, readedCount and the increase switch of the items.
    static void ResetClassState();

    // ---- Skills and weapons ----

    // The equipped skills (slot not None) whose master row has that weapon attribute, in list order,
    // as a new list.
    static std::vector<SkillData> EquippedSkill(WeaponAttribute attribute);
    // The equipped weapon, repairing the equip marks: the first equipped row stays, later equipped
    // rows lose the mark; with none equipped the best row (rarity, then experience, the first of
    // equals) is equipped. A change sends one weapon write. The empty weapon without weapons.
    static WeaponData EquippedWeapon();
    // Removes every weapon row marked deleted.
    static void DeleteWeapon();

    // ---- Changed rows ----

    // The changed rows by position + 1, each unmarked in the list; empty for an absent list.
    static RowSet SkillJson();
    static RowSet WeaponJson();
    static RowSet ItemJson();
    // Marks again the rows of a set that was not written (the first row of each id; the medal's
    // item row stays unmarked).
    static void RetrySkillSave(const RowSet& rows);
    static void RetryWeaponSave(const RowSet& rows);
    static void RetryItemSave(const RowSet& rows);

    // ---- Server-held items ----

    // Makes the consumption since the last server save final: every repayment back to 0, one item
    // write when a row changed, then the ranking points are fixed. False at once for an absent list;
    // otherwise whether a row changed.
    static bool ResetRepaymentItem();
    // Gives back the consumption since the last server save, one item write when a row changed, then
    // the ranking points are rolled back. False at once for an absent list.
    static bool RollbackRepaymentItem();

    // ---- Renames, the dictionary, rights and sales ----

    // The item's master row allows a rename and the player has not named it yet.
    static bool IsEnableRename(uint32_t itemId);
    // Replaces the player's name for the item and writes it; false for id 0 or an empty name.
    static bool ChangeItemName(uint32_t itemId, const std::optional<std::string>& name);
    static bool IsDictionaryItem(uint32_t itemId);
    // Records and writes the first discovery of a dictionary item; false for an item without a
    // dictionary type or one the dictionary holds.
    static bool DiscoverItem(const HumanData& finder, uint32_t itemId);
    // Grants the right of an item, weapon or skill whose master row is of the category RightToUse.
    static bool SetItemUseToRight(uint32_t id, UserRight::Type type);
    // Adds and writes one right; false when the player holds it already.
    static bool addRightRecord(uint32_t id, UserRight::Type type);
    // The rights list holds the right of that type and id.
    static bool IsHaveRight(uint32_t id, UserRight::Type type);
    // The purchase count of the sale; 0 without a row.
    static int32_t CountSale(uint32_t saleId);

    // ---- Mailbox ----

    // The mailbox file, and the earlier enciphered list it replaced.
    static constexpr std::string_view mailFile = "pl_mbox";
    static constexpr std::string_view mailFile8885 = "pl_mbox8885";

    // Installs the mail list from "pl_mbox8885" (plain, else compressed), else from the earlier
    // "pl_mbox" (the player's mails), else empty. The file's header count (also when records were
    // refused), the earlier file's mails kept, or 0.
    static int32_t LoadMail();
    // With a changed mail: sends the read confirmations and delete commands, drops those mails,
    // sorts the rest by id descending and writes "pl_mbox8885" uncompressed, then deletes
    // "pl_mbox". False when nothing changed or the file was not written; the changed marks stay
    // set after a failed write, so the next save writes again.
    static bool SaveMail(bool isBulk);
    static std::shared_ptr<MailData> FindMail(uint32_t msgId);
    // Marks the mail read; outside a bulk receipt the result of SaveMail(false). False when missing.
    static bool SetReadedMail(uint32_t msgId, bool isBulkReceipt);
    // Marks the mail deleted and returns SaveMail(false). False when missing.
    static bool DeleteMail(uint32_t msgId);
    // The id of the list's last (lowest) mail; 0 for an absent or empty list.
    static uint32_t FindLastMailID();
    static bool IsUnreadMail();
    static bool isChangeMail();
    // A stack that reaches the bag only once the server confirmed its mail's read: count above 0
    // and the item's article category Charges or Ticket.
    static bool IsEnableGiftDelay(const ItemData& stack);
    // Attachments given by read confirmations since the last SaveMail.
    static int32_t GetReadedBulkMailCount() { return readedCount; }
    // A gift given on the device before the server confirmed its mail's read. The ids are kept in
    // the mailbox file after the records until the confirmation comes, so that a mail the server
    // lists again counts as read and gives nothing twice.
    static void SetGiftGiven(uint32_t msgId);
    static bool IsGiftGiven(uint32_t msgId);
    static const std::vector<uint32_t>& GivenGifts() { return givenGifts; }

    // ---- Answers ----

    // Installs the rows of a read or a write answer into the table: skills, weapons and rights are
    // replaced on read, the others merged by id (a row of the same id is replaced, new rows are
    // appended); write answers merge (rights replace, and a weapon answer drops deleted weapons).
    // Values that are no readable row are skipped. The mailbox is not handled here.
    static void ApplyAnswer(Type table, const engine::JsonValue* answer, bool writeAnswer);

private:
    static inline SkillList skill;
    static inline WeaponList weapon;
    static inline ItemList item;
    static inline RightList right;
    static inline RenameList renameItem;
    static inline DictList dictItem;
    static inline MailList mail;
    static inline SaleList sale;
    static inline int32_t readedCount = 0;
    static inline std::vector<uint32_t> givenGifts;
};

} // namespace kingdom
