// Fuzz target: the mailbox file "pl_mbox8885" (plain or compressed) and the earlier enciphered mailbox "pl_mbox" behind it, loaded as the mail list loads them, and the mails read back.
#include <cstdint>
#include <memory>
#include <span>

#include "core/storage/Cipher.h"
#include "core/storage/FileSystem.h"
#include "fuzz/FuzzHarness.h"
#include "server/user/User.h"
#include "ui/screens/title_hud/mail/MailData.h"

namespace {

// Every value a screen reads from a loaded mail.
void ReadBack(const std::shared_ptr<kingdom::MailData>& mail)
{
    mail->Sender();
    mail->Subject();
    mail->Body();
    mail->IsGift();
    mail->Item();
    mail->Weapon();
    mail->Skill();
    mail->Gem();
    mail->IsReaded();
    mail->IsDisableBulk();
    mail->LimitDate();
    mail->IsMyMail();
}

} // namespace

// Input: the first byte's lowest bits choose the file: 0 the plain mailbox file, 1 the compressed
// one (unpacked by the reader), 2 the earlier mailbox, enciphered here as the game enciphers it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kingdom;
    if (size < 1) {
        return 0;
    }
    fuzz::Harness& harness = fuzz::Harness::Get(true);
    harness.ClearRoot();
    const std::span<const uint8_t> file(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        harness.WriteRootFile("sv1_pl_mbox8885_org", file);
        break;
    case 1:
        harness.WriteRootFile("sv1_pl_mbox8885", file);
        break;
    default:
        if (std::optional<std::vector<uint8_t>> cipher = Cipher::EncryptArray(file)) {
            FileSystem::Current()->WriteFile(User::mailFile, *cipher);
        }
        break;
    }
    User::ResetUserData();
    User::LoadMail();
    if (const auto& mails = User::Mail()) {
        for (const std::shared_ptr<MailData>& mail : *mails) {
            ReadBack(mail);
        }
    }
    User::IsUnreadMail();
    User::FindLastMailID();
    User::ResetUserData();
    return 0;
}
