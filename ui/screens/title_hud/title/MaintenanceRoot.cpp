// The maintenance and version-up scenes: their roots, the maintenance end and page, and the store page.
#include "ui/screens/title_hud/title/MaintenanceRoot.h"

#include "core/media/AudioSystem.h"
#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "core/util/WebAddress.h"
#include "platform/codec/ObjectSerializer.h"
#include "platform/device/UrlOpener.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "server/http/HttpRequest.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Runs two notice screens that are worked by tapping. The roots settle the current area and keep
// asking for the music, while each panel fills its labels in Start and answers taps in
// ScreenButtonClick, reached through the message table or the mask collider's callback. The
// maintenance panel takes its end time and page address from a stored notice, and its nextUrl
// doubles as its state: filled means the next tap opens the page, empty means it goes to the
// title. The version-up panel keeps no such state.
engine::UILabel* findLabel(const engine::GameObject& owner, const std::string& path)
{
    engine::GameObject* o = path.empty() ? nullptr : owner.FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

} // namespace

// The area name is settled before the base class initializes, so whatever runs from there on can
// read it.
void MaintenanceRoot::initialize()
{
    WorldData::InitCurrentAreaName();
    AbstractRoot::initialize();
}

std::string MaintenanceRoot::SceneName() const { return EnumUtility::ToString(WorldData::LoadCurrentAreaName()); }

// The track is requested on every update, not once, so a GameSystem or audio manager that is not
// there yet is tried again on the next one.
void MaintenanceRoot::Update()
{
    if (GameSystem* gs = GameSystem::Instance()) {
        if (AudioSystem* audio = gs->AudioManager()) {
            audio->PlayBGM("bgm_fanfare");
        }
    }
    AbstractRoot::Update();
}

// ---- Maintenance panel ----

void MaintenancePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "Message1Label", message1Path);
    engine::Fields::Read(fields, "Message2Label", message2Path);
}

// The panel's own table is tried first, and the base class sees just the names it did not handle.
// The table is static and shared by all instances, so its entries take the panel as a parameter
// and capture nothing.
bool MaintenancePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<MaintenancePanel> table{
        {"ScreenButtonClick", [](MaintenancePanel& p, const std::any&) { p.ScreenButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

void MaintenancePanel::addMaskCollider()
{
    // The callback holds a Ref and tests it at the tap, so a tap that comes after the panel is
    // gone does nothing.
    const engine::Ref<MaintenancePanel> self = this;
    addMaskColliderClear([self] {
        if (self) {
            self->ScreenButtonClick();
        }
    });
}

void MaintenancePanel::Awake()
{
    AbstractPanel::Awake();
    initialize();
}

void MaintenancePanel::Start()
{
    FileSystem* files = FileSystem::Current();
    const std::optional<engine::SerialValue> stored =
        files ? files->ReadCryptoObj(HttpRequest::fileNameMaintenance, true) : std::nullopt;
    const auto* object = stored ? stored->Get<std::shared_ptr<engine::SerialObject>>() : nullptr;
    // Both levels can be null: the outer pointer when nothing is stored or the value is of another
    // kind, the inner one when the shared pointer is empty. Returning here leaves the labels
    // untouched and nextUrl empty, so the first tap goes to the title.
    if (!object || !*object) {
        return;
    }
    // A missing member and one that is not a string both give nullopt, so the callers need a
    // single fallback.
    const auto member = [&](const char* name) -> std::optional<std::string> {
        auto it = (*object)->members.find(name);
        if (it == (*object)->members.end()) {
            return std::nullopt;
        }
        const std::string* text = it->second.Get<std::string>();
        return text ? std::optional<std::string>(*text) : std::nullopt;
    };
    const std::string end = member("end_maintenance").value_or("");
    nextUrl = member("url_maintenance").value_or("");
    // Only a web page opens in the web view; anything else gives the standard page.
    if (!IsWebAddress(nextUrl)) {
        // Without a standard address either, nextUrl ends up empty and the page step is skipped.
        nextUrl = GameSystem::GetURL(GameSystem::URLType::Maintenance).value_or("");
    }
    const GameSystem* gs = GameSystem::Instance();
    // Without a GameSystem the stored text is shown unconverted.
    const std::string endText = gs ? gs->ChangeFormatDateStringJST2EST(end, false) : end;
    if (engine::UILabel* l = findLabel(GetGameObject(), message1Path)) {
        l->SetText(StringExt::FormatText(SystemTextExt::GetText(SystemText::MaintenanceMessage1).value_or(""), {endText}));
    }
    if (engine::UILabel* l = findLabel(GetGameObject(), message2Path)) {
        l->SetText(SystemTextExt::GetText(SystemText::MaintenanceMessage2).value_or(""));
    }
}

void MaintenancePanel::ScreenButtonClick()
{
    if (nextUrl.empty()) {
        if (GameSystem* gs = GameSystem::Instance()) {
            gs->GoTitle();
        }
    } else if (AbstractRoot* root = Root()) {
        // The address is cleared after the panel has been given it, which turns the next tap into
        // the way back to the title. Without a root nothing is cleared, so the next tap tries the
        // page again.
        root->AddWebPanel(nextUrl, nullptr);
        nextUrl.clear();
    }
    playSE("se_ok");
}

// ---- Version-up panel ----

void VersionUpPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messagePath);
}

bool VersionUpPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<VersionUpPanel> table{
        {"ScreenButtonClick", [](VersionUpPanel& p, const std::any&) { p.ScreenButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

void VersionUpPanel::addMaskCollider()
{
    const engine::Ref<VersionUpPanel> self = this;
    addMaskColliderClear([self] {
        if (self) {
            self->ScreenButtonClick();
        }
    });
}

void VersionUpPanel::Awake()
{
    AbstractPanel::Awake();
    initialize();
}

void VersionUpPanel::Start()
{
    if (engine::UILabel* l = findLabel(GetGameObject(), messagePath)) {
        l->SetText(StringExt::FormatText(SystemTextExt::GetText(SystemText::VersionUpMessage).value_or(""), {}));
    }
}

// Nothing changes here, so a player who comes back from the store can tap again. Without a store
// address the tap neither opens anything nor plays the sound.
void VersionUpPanel::ScreenButtonClick()
{
    if (std::optional<std::string> url = GameSystem::GetURL(GameSystem::URLType::AppDownload)) {
        engine::UrlOpener::Open(*url);
        playSE("se_ok");
    }
}

} // namespace kingdom
