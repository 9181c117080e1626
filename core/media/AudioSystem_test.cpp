// The audio system against the development server's sound bundles and the built-in clips: volume factors, refusals, crossfades, the resume, the piano, the delayed effect and the ambient holder.
#include "core/media/AudioSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "core/media/AssetBundleManager.h"
#include "core/media/AudioClipCtrl.h"
#include "core/media/AudioSystemPlaySE.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/LocalSaveData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/net/Http.h"
#include "server/http/HttpRequest.h"
#include "testing/GameFixture.h"
#include "devserver/AssetRoutes.h"
#include "devserver/DevServer.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::audio_system_test {
namespace {

namespace fs = std::filesystem;
using FadeMode = AudioSystem::FadeMode;

// The first scene's persistent object without its start-up component, so that no title runs.
constexpr const char* SceneName = "AudioTest";

// The game-system object over a development server that serves its packed sound bundles.
class AudioSystemTest : public ::testing::Test {
protected:
    // Runs each test against its own development server and a freshly booted game, then steps
    // frames by hand and reads the audio system's player lists, volumes and fade modes. SetUp
    // packs the bundles and starts the server before the scene boots, and only then points the
    // game at the server's address. Tests request a sound, let RunUntil advance frames while
    // downloads proceed in real time, and check the records that SEs and BGMs return. Frame time
    // is game time and drives clips and fades; the waiting limits are wall-clock time.
    void SetUp() override
    {
        // The process id and the counter keep test processes running side by side, and successive
        // tests of one process, in separate directories: the second test of process 4242 uses
        // kingdom_audio_4242_2.
        static int serial = 0;
        dataDir = fs::temp_directory_path() / ("kingdom_audio_" + std::to_string(::getpid()) + "_" +
                                               std::to_string(++serial));
        // An earlier process with the same id may have left a directory behind, whose files would
        // mix with the new bundles.
        fs::remove_all(dataDir);
        std::string error;
        // A failed assertion here leaves SetUp at once. The test body is then skipped, but
        // TearDown still runs and has to cope with members that were never set.
        ASSERT_TRUE(devserver::PackDevBundles(dataDir, &error)) << error;
        devserver::DevServerOptions options;
        options.dataDir = dataDir.string();
        server = std::make_unique<devserver::DevServer>(options);
        ASSERT_TRUE(server->Start()) << server->Error();

        // The scene must be registered before the fixture below is built, because the fixture is
        // given its name.
        engine::Runtime::RegisterScene(SceneName, [](engine::Scene&) {
            auto boot = engine::SceneLoader::LoadSceneResource("Boot");
            for (auto& object : (*boot)["objects"]) {
                auto& components = object["components"];
                for (auto it = components.begin(); it != components.end();) {
                    // Erasing returns the position after the removed component, so the iterator
                    // steps on by itself only when nothing was erased; stepping in both cases
                    // would skip a neighbour.
                    it = (*it)["type"] == "Startup" ? components.erase(it) : it + 1;
                }
                engine::SceneLoader::Create(object);
            }
        });
        game = std::make_unique<testing::GameFixture>(SceneName);
        ASSERT_TRUE(game->Booted());
        AppSettings::SetAppServerUrl(server->BaseUrl());
        // Both asset addresses lead to the same server and differ only in their path. The paths
        // are appended without a separator, so the base address has to end in a slash.
        AppSettings::SetAssetServerUrls({server->BaseUrl() + "cache/", server->BaseUrl() + "nocache/"});
        HttpRequest::EnableCacheServerForAssetBundle();
        game->RunFrames(1);
        ASSERT_NE(GameSystem::Instance(), nullptr);
        ASSERT_NE(GameSystem::Instance()->AudioManager(), nullptr);
        // Both volumes start at full. A music fade lasts as many seconds as the music volume, so
        // it takes one second unless a test lowers the setting.
        Settings().SetVolumeBGM(1.0f);
        Settings().SetVolumeSE(1.0f);
    }

    void TearDown() override
    {
        // The game goes first, while the server it downloads from is still running and its scene
        // is still registered.
        game.reset();
        engine::Runtime::UnregisterScene(SceneName);
        engine::Http::Reset();
        // The server is null when packing the bundles failed in SetUp.
        if (server) {
            server->Stop();
        }
        // The overload with an error code reports a failed removal there instead of throwing out
        // of TearDown.
        std::error_code ignored;
        fs::remove_all(dataDir, ignored);
    }

    // The three accessors dereference without a check; SetUp has asserted that the game system and
    // its audio manager exist.
    AudioSystem& Audio() { return *GameSystem::Instance()->AudioManager(); }
    LocalSaveData& Settings() { return *GameSystem::Instance()->SaveDataInfo(); }
    AssetBundleManager& Bundles() { return *GameSystem::Instance()->AssetBundleManager(); }

    // Frames with a moment of real time between them for the transfers.
    bool RunUntil(const std::function<bool()>& done, double seconds = 20,
                  float frame = testing::GameFixture::FrameSeconds)
    {
        // The limit is real time because the transfers are. With frames of 0.001 s a wait may use
        // many real milliseconds while the game's clips hardly advance.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the first frame, so one that already holds costs no game
        // time, and one met by the last frame before the deadline still counts.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            game->RunFrames(1, frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Until no download runs any more and its answers were handed out.
    bool RunUntilDownloadsEnd()
    {
        // This is true at once if no download is counted yet, so a request that starts its
        // transfer in a later frame needs that frame to run first.
        const bool ended = RunUntil([&] { return Bundles().CountDownloading() == 0; });
        game->RunFrames(3);
        return ended;
    }

    // The list is a copy taken at the moment of the call. Its shared pointers keep a record
    // readable after the audio system has dropped it, which lets tests look at players that have
    // ended.
    std::vector<std::shared_ptr<AudioSystem::seInfo>> SEs() { return Audio().AudioSourceSE(); }
    std::vector<std::shared_ptr<AudioSystem::bgmInfo>> BGMs() { return Audio().AudioSourceBGM(); }
    bool AllReady(const std::vector<std::shared_ptr<AudioSystem::seInfo>>& players)
    {
        // An empty list counts as ready, so the waits that use this also check the number of
        // players.
        return std::none_of(players.begin(), players.end(), [](const auto& p) { return p->isLoading; });
    }
    bool Idle(const char* track)
    {
        auto players = BGMs();
        // Requiring exactly one player means that a crossfade is over as well: the old track has
        // been removed and the new one has reached its volume.
        return players.size() == 1 && players[0]->name == track && !players[0]->isLoading &&
               players[0]->mode == FadeMode::Idle;
    }

    fs::path dataDir;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<testing::GameFixture> game;
};

// Built-in clips need no download: the player is listed as soon as the request returns, but it
// counts as loading and starts to sound only in the next frame.
TEST_F(AudioSystemTest, BuiltInClipsAreResourcesHandedOutAsCopies)
{
    auto ok = ResourceLoad::Audio("se_ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Name(), "se_ok");
    EXPECT_GT(ok->Length(), 0.0f);
    for (const char* id : {"se_cancel", "bgm_fanfare"}) {
        EXPECT_NE(ResourceLoad::Audio(id), nullptr) << id;
    }
    EXPECT_EQ(ResourceLoad::Audio("se_nothing"), nullptr);

    Settings().SetVolumeSE(0.8f);
    ASSERT_TRUE(Audio().PlaySE("se_ok"));
    ASSERT_TRUE(Audio().PlaySE("se_ok"));
    auto players = SEs();
    ASSERT_EQ(players.size(), 2u);
    for (const auto& p : players) {
        EXPECT_EQ(p->obj->Name(), "SE_Player");
        EXPECT_EQ(p->obj->Parent(), &Audio().GetGameObject());
        EXPECT_EQ(p->name, "se_ok");
        EXPECT_EQ(p->src->SpatialBlend(), 0.0f);
        EXPECT_FALSE(p->src->Loop());
        EXPECT_TRUE(p->isLoading);
    }
    // The copies are compared by address; the names of both clips are equal.
    EXPECT_NE(players[0]->src->Clip(), players[1]->src->Clip()) << "each player holds its own copy";
    game->RunFrames(1);
    EXPECT_TRUE(AllReady(players));
    EXPECT_TRUE(players[0]->src->IsPlaying());
    EXPECT_FLOAT_EQ(players[0]->src->Volume(), 0.8f);

    ASSERT_TRUE(Audio().PlayBGM("bgm_fanfare"));
    ASSERT_EQ(BGMs().size(), 1u);
    const auto music = BGMs()[0];
    EXPECT_EQ(music->obj->Name(), "BGM_Player");
    EXPECT_TRUE(music->src->Loop());
    // New music starts silent and is raised by the following frames, so the volume right after the
    // request is 0 whatever the setting.
    EXPECT_EQ(music->src->Volume(), 0.0f);
    EXPECT_EQ(music->mode, FadeMode::FadeIn);
    EXPECT_EQ(Audio().LoadingBgmName(), "bgm_fanfare");
    EXPECT_EQ(Audio().ResumeBGM(), "bgm_fanfare");
}

// One bundle effect played four times while the first still sounds; the factors come back as
// the players end.
TEST_F(AudioSystemTest, ConcurrentEffectsTakeFactorsFromTheSharedList)
{
    // This copy serves twice: as the source of the exact factors expected below and as the order
    // that must be restored at the end.
    const std::vector<float> initial = Audio().ListFreeVolumes();
    ASSERT_EQ(initial.size(), 31u);
    EXPECT_EQ(initial[0], 1.0f);
    for (size_t k = 0; k < 30; ++k) {
        // The factors after the leading 1.0 run 0.6, 0.24, 0.096 and so on, each 0.4 times the one
        // before. The tolerance scales with the factor because the last is only about 1.7e-12, and
        // a fixed 1e-6 would accept almost anything there.
        EXPECT_NEAR(initial[k + 1], 0.6 * std::pow(0.4, static_cast<double>(k)), 1e-6 * initial[k + 1]) << k;
    }
    EXPECT_TRUE(Audio().ListUsedVolumes().empty());

    Settings().SetVolumeSE(0.8f);
    ASSERT_TRUE(Audio().PlaySE("se_get"));
    ASSERT_TRUE(RunUntil([&] { return SEs().size() == 1 && AllReady(SEs()); }));
    const auto first = SEs()[0];
    EXPECT_TRUE(first->src->IsPlaying());
    EXPECT_FLOAT_EQ(first->src->Volume(), 0.8f) << "the only player of its clip takes no factor";
    EXPECT_TRUE(Audio().ListUsedVolumes().empty());

    // All three are requested while the first still sounds, so each takes the largest free factor:
    // 1.0, 0.6 and 0.24, which at a setting of 0.8 gives 0.8, 0.48 and 0.192.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Audio().PlaySE("se_get"));
    }
    // Short frames, so that the first (half a second long) outlasts the downloads.
    ASSERT_TRUE(RunUntil([&] { return SEs().size() == 4 && AllReady(SEs()); }, 20, 0.001f));
    ASSERT_TRUE(first->obj) << "the first still sounds";
    const auto players = SEs();
    EXPECT_FLOAT_EQ(players[1]->src->Volume(), 0.8f * 1.0f);
    EXPECT_FLOAT_EQ(players[2]->src->Volume(), 0.8f * 0.6f);
    EXPECT_FLOAT_EQ(players[3]->src->Volume(), 0.8f * 0.24f);
    // Exact comparison works because factors move between the two lists as they are and are not
    // recalculated.
    EXPECT_EQ(Audio().ListUsedVolumes(), (std::vector<float>{initial[0], initial[1], initial[2]}));
    EXPECT_EQ(Audio().ListFreeVolumes().front(), initial[3]);

    // Short frames again, so that the check falls close to the end of the first player, before the
    // three later ones have run out too.
    ASSERT_TRUE(RunUntil([&] { return !first->obj; }, 20, 0.001f));
    EXPECT_EQ(Audio().ListUsedVolumes(), (std::vector<float>{initial[1], initial[2]}));
    // The returned factor goes to the front of the free list, not to its end, so the next
    // overlapping effect would be the loudest possible again.
    EXPECT_EQ(Audio().ListFreeVolumes().front(), 1.0f);

    ASSERT_TRUE(RunUntil([&] { return SEs().empty(); }));
    EXPECT_TRUE(Audio().ListUsedVolumes().empty());
    EXPECT_EQ(Audio().ListFreeVolumes(), initial) << "every factor is back, in order";
}

TEST_F(AudioSystemTest, EffectRequestsAreRefusedWithoutVolumeOrId)
{
    // The save data names 7 as the player's id, so the first creature is the player and the second
    // is some other creature.
    HumanData player(7);
    HumanData other(8);
    auto info = std::make_shared<SaveInfo>();
    info->SetPlayerId(7);
    WorldData::SetSaveData(info);

    Settings().SetVolumeSE(0.0f);
    EXPECT_FALSE(Audio().PlaySE("se_ok"));
    EXPECT_FALSE(Audio().PreLoadSE("se_get"));
    EXPECT_FALSE(Audio().PlayAnimalSE(&player, "se_ok"));
    EXPECT_FALSE(Audio().PlayAnimalSE(&other, "se_ok"));
    EXPECT_FALSE(Audio().PlayAnimalSE(nullptr, "se_ok"));
    EXPECT_FALSE(Audio().PlayPianoSE("se_piano01"));
    // A refusal for lack of volume comes before the loading flag is set, unlike the refusal of an
    // empty id.
    EXPECT_FALSE(Audio().IsLoadingPiano());
    // A damaged settings file can hold a volume that is no number: it counts as 0.
    Settings().SetVolumeSE(std::nanf(""));
    EXPECT_FALSE(Audio().PlaySE("se_ok"));
    EXPECT_FALSE(Audio().PlayPianoSE("se_ok"));

    Settings().SetVolumeSE(1.0f);
    EXPECT_FALSE(Audio().PlaySE(""));
    EXPECT_FALSE(Audio().PreLoadSE(""));
    EXPECT_FALSE(Audio().PlayAnimalSE(&other, ""));
    // Two frames give a request that was wrongly accepted time to show up as a player or a
    // download.
    game->RunFrames(2);
    EXPECT_TRUE(SEs().empty());
    EXPECT_EQ(Bundles().CountDownloading(), 0);
    EXPECT_TRUE(Audio().PlayedSE().empty()) << "a refused effect is not remembered";
    // The same id is accepted once volume and id are both present, which shows that the refusals
    // above did not come from the clip.
    EXPECT_TRUE(Audio().PlaySE("se_ok"));
    EXPECT_EQ(Audio().PlayedSE(), std::vector<std::string>{"se_ok"});
}

TEST_F(AudioSystemTest, OtherCreaturesAreCappedAndHalvedThePlayerIsNot)
{
    HumanData player(7);
    HumanData other(8);
    auto info = std::make_shared<SaveInfo>();
    info->SetPlayerId(7);
    WorldData::SetSaveData(info);
    Settings().SetVolumeSE(0.6f);

    // Built-in clips are listed as soon as they are requested, so the limit is reached without
    // running a frame and none of these players can end in the meantime.
    for (int i = 0; i < AudioSystem::limitSeNpc; ++i) {
        ASSERT_TRUE(Audio().PlaySE("se_cancel"));
    }
    EXPECT_FALSE(Audio().PlayAnimalSE(&other, "se_ok"));
    ASSERT_EQ(SEs().size(), 8u);
    // The player's own creature is exempt from the limit and becomes the ninth player, at the full
    // setting of 0.6.
    ASSERT_TRUE(Audio().PlayAnimalSE(&player, "se_ok"));
    ASSERT_EQ(SEs().size(), 9u);
    const auto mine = SEs().back();
    game->RunFrames(1);
    EXPECT_TRUE(mine->src->IsPlaying());
    EXPECT_FLOAT_EQ(mine->src->Volume(), 0.6f);

    // The list has to empty first, or the limit would refuse the other creature again.
    ASSERT_TRUE(RunUntil([&] { return SEs().empty(); }));
    ASSERT_TRUE(Audio().PlayAnimalSE(&other, "se_step"));
    ASSERT_TRUE(RunUntil([&] { return SEs().size() == 1 && AllReady(SEs()); }));
    EXPECT_EQ(SEs()[0]->name, "se_step");
    // Another creature sounds at half the setting: 0.6 / 2 = 0.3.
    EXPECT_FLOAT_EQ(SEs()[0]->src->Volume(), 0.3f);
    ASSERT_TRUE(Audio().PlayAnimalSE(nullptr, "se_ok"));
    game->RunFrames(1);
    EXPECT_FLOAT_EQ(SEs().back()->src->Volume(), 0.6f) << "no creature plays as PlaySE";
}

TEST_F(AudioSystemTest, TheLoadingOrPlayingTrackIsNoChangeAndAMutedRequestWaitsForTheVolume)
{
    ASSERT_TRUE(Audio().PlayBGM("bgm_town"));
    // False here means that nothing new was started, not that the music failed.
    EXPECT_FALSE(Audio().PlayBGM("bgm_town")) << "the loading track";
    EXPECT_EQ(Audio().LoadingBgmName(), "bgm_town");
    ASSERT_TRUE(RunUntil([&] { return Idle("bgm_town"); }));
    EXPECT_EQ(BGMs()[0]->src->Volume(), 1.0f);
    EXPECT_FALSE(Audio().PlayBGM("bgm_town")) << "the playing track";
    game->RunFrames(2);
    EXPECT_TRUE(Idle("bgm_town"));

    Settings().SetVolumeBGM(0.0f);
    // The new setting reaches existing players through this call. At 0 it removes them at once,
    // without a fade, and clears the track's name.
    Audio().ChangeVolumeBGM();
    EXPECT_TRUE(BGMs().empty());
    EXPECT_EQ(Audio().LoadingBgmName(), "");
    // A muted request returns false but is not lost: its name waits in CurBgmName until the volume
    // comes back.
    EXPECT_FALSE(Audio().PlayBGM("bgm_field"));
    EXPECT_EQ(Audio().CurBgmName(), "bgm_field");
    game->RunFrames(2);
    EXPECT_TRUE(BGMs().empty());

    Settings().SetVolumeBGM(0.5f);
    Audio().ChangeVolumeBGM();
    // The waiting name moves over to LoadingBgmName as the track is started, so it is not started
    // a second time by the next change of volume.
    EXPECT_EQ(Audio().CurBgmName(), "");
    EXPECT_EQ(Audio().LoadingBgmName(), "bgm_field");
    ASSERT_TRUE(RunUntil([&] { return Idle("bgm_field"); }));
    EXPECT_EQ(BGMs()[0]->src->Volume(), 0.5f);

    // A playing track at rest follows a changed volume at once.
    Settings().SetVolumeBGM(0.3f);
    Audio().ChangeVolumeBGM();
    EXPECT_EQ(BGMs()[0]->src->Volume(), 0.3f);

    // A volume that is no number mutes the music instead of leaving a fade running.
    Settings().SetVolumeBGM(std::nanf(""));
    EXPECT_FALSE(Audio().PlayBGM("bgm_town"));
    // The request waits just as it does at a volume of 0.
    EXPECT_EQ(Audio().CurBgmName(), "bgm_town");
}

// With the music at 0.5 and frames of 1/16 s, the fades take eight frames each.
TEST_F(AudioSystemTest, ACrossfadeTakesTheMusicVolumeInSeconds)
{
    Settings().SetVolumeBGM(0.5f);
    ASSERT_TRUE(Audio().PlayBGM("bgm_town"));
    ASSERT_TRUE(RunUntil([&] { return Idle("bgm_town"); }));
    // The record is held here because the list drops it at the end of the crossfade, when its
    // cleared object is checked.
    const auto old = BGMs()[0];
    EXPECT_EQ(old->src->Volume(), 0.5f);

    // 1/16 has an exact binary form, so eight steps add up to exactly 0.5 and the volumes can be
    // compared without a tolerance.
    constexpr float frame = 0.0625f;
    ASSERT_TRUE(Audio().PlayBGM("bgm_fanfare"));
    ASSERT_EQ(BGMs().size(), 2u);
    const auto fresh = BGMs()[1];
    // Both fades are set by the request itself, before any frame has run.
    EXPECT_EQ(old->mode, FadeMode::FadeOut);
    EXPECT_EQ(fresh->mode, FadeMode::FadeIn);

    // The first frame already lowers the old track, but for the new one it only delivers the clip
    // and starts it at 0. The new track therefore runs one frame behind: the old is silent after
    // frame eight, the new is full after frame nine.
    game->RunFrames(1, frame);
    EXPECT_FALSE(fresh->isLoading);
    EXPECT_TRUE(fresh->src->IsPlaying());
    EXPECT_EQ(fresh->src->Volume(), 0.0f);
    game->RunFrames(7, frame);
    EXPECT_EQ(old->src->Volume(), 0.0f) << "silent after 0.5 s";
    EXPECT_FALSE(old->src->IsPlaying());
    // The silent player stays listed for one more frame, so both tracks are still counted here.
    EXPECT_EQ(BGMs().size(), 2u);
    EXPECT_EQ(fresh->mode, FadeMode::FadeIn);

    game->RunFrames(1, frame);
    ASSERT_EQ(BGMs().size(), 1u) << "removed a frame later";
    EXPECT_FALSE(old->obj);
    EXPECT_EQ(fresh->src->Volume(), 0.5f) << "0.5 s of fading in";
    EXPECT_EQ(fresh->mode, FadeMode::Idle);
    // Further frames must not carry a finished fade past its target or stop the track.
    game->RunFrames(20, frame);
    EXPECT_EQ(fresh->src->Volume(), 0.5f);
    EXPECT_TRUE(fresh->src->IsPlaying());
    EXPECT_EQ(Audio().LoadingBgmName(), "bgm_fanfare");
}

TEST_F(AudioSystemTest, AfterAResumeTheLastTrackStartsAgainFromItsBeginning)
{
    ASSERT_TRUE(Audio().PlayBGM("bgm_town"));
    ASSERT_TRUE(RunUntil([&] { return Idle("bgm_town"); }));
    game->RunFrames(30);
    const auto before = BGMs()[0];
    // The position is noted to tell a restart from a continuation: a continued track would be at
    // least this far along.
    const float playedFor = before->src->GetTime();
    EXPECT_GT(playedFor, 0.9f);

    game->Runtime().SetApplicationPause(true);
    game->RunFrames(1);
    ASSERT_EQ(BGMs().size(), 1u);
    EXPECT_EQ(BGMs()[0], before) << "pausing leaves the music alone";

    game->Runtime().SetApplicationPause(false);
    // The players are gone as soon as the call returns, with no frame in between. The cleared name
    // keeps the restart from being taken for a track that is already playing.
    EXPECT_TRUE(BGMs().empty());
    EXPECT_EQ(Audio().LoadingBgmName(), "");
    EXPECT_EQ(Audio().ResumeBGM(), "bgm_town");
    ASSERT_TRUE(RunUntil([&] { return BGMs().size() == 1 && !BGMs()[0]->isLoading; }));
    const auto after = BGMs()[0];
    // Because the old record is still held, a new one cannot reuse its address, so different
    // pointers do mean a different player.
    EXPECT_NE(after, before);
    EXPECT_FALSE(before->obj);
    EXPECT_EQ(after->name, "bgm_town");
    EXPECT_EQ(after->mode, FadeMode::FadeIn);
    EXPECT_LT(after->src->GetTime(), playedFor);
    // The wait ends with the first frame in which the clip is present, when the one-second fade
    // has barely begun.
    EXPECT_LT(after->src->Volume(), 0.1f);
    ASSERT_TRUE(RunUntil([&] { return Idle("bgm_town"); }));
}

TEST_F(AudioSystemTest, ATrackWhoseBundleYieldsNothingPlaysNothingAndShowsNothing)
{
    // A resume before any track was asked for asks for none.
    game->Runtime().SetApplicationPause(true);
    game->Runtime().SetApplicationPause(false);
    game->RunFrames(2);
    EXPECT_EQ(Bundles().CountDownloading(), 0);
    EXPECT_EQ(Audio().LoadingBgmName(), "");

    // The request is accepted because a bundle without a clip is discovered only once its download
    // has ended.
    ASSERT_TRUE(Audio().PlayBGM("bgm_missing"));
    ASSERT_TRUE(RunUntilDownloadsEnd());
    EXPECT_TRUE(BGMs().empty());
    EXPECT_EQ(Audio().LoadingBgmName(), "bgm_missing") << "kept while no player exists";

    game->Runtime().SetApplicationPause(true);
    game->Runtime().SetApplicationPause(false);
    // One frame lets the repeated request start its download; otherwise the wait below could find
    // none running and return too early.
    game->RunFrames(1);
    ASSERT_TRUE(RunUntilDownloadsEnd());
    EXPECT_TRUE(BGMs().empty());
    EXPECT_EQ(Audio().ResumeBGM(), "bgm_missing");
    // A missing track stays silent for the rest of the game too: no HTTP error is recorded and no
    // failure view opens.
    EXPECT_EQ(GameSystem::Instance()->IsHttpFailed(), GameSystem::HttpErrorCode::NoError);
    EXPECT_FALSE(GameSystem::Instance()->IsViewFailed());
}

TEST_F(AudioSystemTest, APianoPieceIsOneTrackedEffect)
{
    ASSERT_TRUE(Audio().PlayPianoSE("se_piano01"));
    EXPECT_TRUE(Audio().IsLoadingPiano());
    EXPECT_FALSE(Audio().IsPlayingPiano());
    ASSERT_TRUE(RunUntil([&] { return !Audio().IsLoadingPiano(); }));
    ASSERT_TRUE(Audio().IsPlayingPiano());
    engine::GameObject* piece = Audio().PianoSeObj();
    ASSERT_EQ(SEs().size(), 1u);
    // The piece is an ordinary entry in the effect list; PianoSeObj refers to that same player
    // object.
    EXPECT_EQ(SEs()[0]->obj.Get(), piece);
    Audio().StopPianoSE();
    EXPECT_FALSE(Audio().IsPlayingPiano());
    game->RunFrames(2); // destroyed at the frame's end, dropped from the list in the next
    EXPECT_TRUE(SEs().empty());

    // A built-in piece arrives at once and ends with its player.
    ASSERT_TRUE(Audio().PlayPianoSE("se_ok"));
    EXPECT_FALSE(Audio().IsLoadingPiano());
    EXPECT_TRUE(Audio().IsPlayingPiano());
    // Nothing stops this piece: the playing state must end by itself once the clip has run out.
    ASSERT_TRUE(RunUntil([&] { return !Audio().IsPlayingPiano(); }, 5));
    game->RunFrames(1);
    EXPECT_TRUE(SEs().empty());

    // An empty id leaves the loading flag set until the piece is stopped.
    EXPECT_FALSE(Audio().PlayPianoSE(""));
    EXPECT_TRUE(Audio().IsLoadingPiano());
    Audio().StopPianoSE();
    EXPECT_FALSE(Audio().IsLoadingPiano());
}

TEST_F(AudioSystemTest, ADelayedEffectComponentPlaysAndRemovesItself)
{
    // Building the object from scene data also exercises the reading of the component's fields.
    engine::GameObject* chest = engine::SceneLoader::Create(
        {{"name", "Chest"},
         {"components", {{{"type", "AudioSystemPlaySE"}, {"fields", {{"SEName", "se_get"}, {"DelayTime", 0.5}}}}}}});
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(chest->GetComponent<AudioSystemPlaySE>(), nullptr);
    // Seven frames make 0.4375 s, still below the delay of 0.5 s, so no download may have begun.
    game->RunFrames(7, 0.0625f);
    EXPECT_EQ(Bundles().CountDownloading(), 0);
    EXPECT_NE(chest->GetComponent<AudioSystemPlaySE>(), nullptr);
    // The eighth frame brings the time to exactly 0.5 s, which already counts as reached.
    game->RunFrames(1, 0.0625f);
    EXPECT_EQ(chest->GetComponent<AudioSystemPlaySE>(), nullptr);
    // The sound plays on a player of the audio system, so it outlives the component that asked for
    // it.
    ASSERT_TRUE(RunUntil([&] { return SEs().size() == 1 && AllReady(SEs()); }));
    EXPECT_EQ(SEs()[0]->name, "se_get");
    EXPECT_TRUE(SEs()[0]->src->IsPlaying());
}

// The field scene's component on whose behalf an ambient sound loads.
class AmbientOwner : public engine::Component {};

TEST_F(AudioSystemTest, TheAmbientHolderFillsItsSourceOnceTheSoundIsLoaded)
{
    engine::GameObject* river = engine::GameObject::Create("River");
    auto* owner = river->AddComponent<AmbientOwner>();
    auto* source = river->AddComponent<engine::AudioSource>();
    // Looping and full spatial blend are the opposite of what the checks below expect, so they
    // show that the holder sets both itself.
    source->SetLoop(true);
    source->SetSpatialBlend(1.0f);
    int successes = 0;
    int failures = 0;
    AudioClipCtrl ambient(owner, source, "amb_river", true, [&] { ++successes; }, [&] { ++failures; });
    EXPECT_EQ(source->SpatialBlend(), 0.0f);
    // Calls made before the clip arrives are dropped, not stored: after loading, the volume is
    // still 0 and both calls have to be repeated.
    ambient.Play();
    ambient.SetVolume(0.5f);
    EXPECT_FALSE(ambient.IsPlaying());
    EXPECT_EQ(ambient.Volume(), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return successes == 1; }));
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(ambient.IsLoaded());
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->Name(), "amb_river");
    EXPECT_FALSE(source->Loop());
    EXPECT_EQ(ambient.Volume(), 0.0f);
    ambient.SetVolume(0.7f);
    ambient.Play();
    game->RunFrames(1);
    EXPECT_TRUE(ambient.IsPlaying());
    EXPECT_FLOAT_EQ(ambient.Volume(), 0.7f);
    ambient.Pause();
    EXPECT_FALSE(ambient.IsPlaying());
    ambient.UnPause();
    EXPECT_TRUE(ambient.IsPlaying());
    ambient.Stop();
    EXPECT_FALSE(ambient.IsPlaying());

    // Neither callback for a bundle without a sound, nor for an owner gone before the arrival.
    AudioClipCtrl missing(owner, source, "amb_missing", false, [&] { ++successes; }, [&] { ++failures; });
    engine::GameObject* pond = engine::GameObject::Create("Pond");
    auto* gone = pond->AddComponent<AmbientOwner>();
    AudioClipCtrl orphan(gone, pond->AddComponent<engine::AudioSource>(), "amb_river", false, [&] { ++successes; },
                         [&] { ++failures; });
    // The owner is destroyed before any frame has run, so its sound can only arrive after it is
    // gone.
    engine::Destroy(pond);
    ASSERT_TRUE(RunUntilDownloadsEnd());
    // The single success is the one counted for the first holder; neither of the later two has
    // added to the counters.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(missing.IsLoaded());
}

} // namespace
} // namespace kingdom::audio_system_test
