// TitleRoot: the title panel, the music and the loading overlay.
#include "ui/screens/title_hud/title/TitleRoot.h"

#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "platform/engine/GameObject.h"
#include "ui/screens/title_hud/title/TitlePanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Start-up sets up the current area name, opens the title panel and only then hands over to the
// base class's initialize. After that, each Update asks for the title music before it runs the
// loading step.
void TitleRoot::initialize()
{
    WorldData::InitCurrentAreaName();
    AddTitlePanel();
    AbstractRoot::initialize();
}

engine::GameObject* TitleRoot::AddTitlePanel() { return AddPlainPanel<TitlePanel>("TitlePanel"); }

std::string TitleRoot::SceneName() const { return std::string(EnumUtility::ToString(WorldData::LoadCurrentAreaName())); }

void TitleRoot::Update()
{
    // Without a game system or audio manager the music is skipped, but the loading step still
    // runs.
    if (GameSystem* gs = GameSystem::Instance()) {
        if (AudioSystem* audio = gs->AudioManager()) {
            audio->PlayBGM("bgm_fanfare");
        }
    }
    procNowLoading();
}

} // namespace kingdom
