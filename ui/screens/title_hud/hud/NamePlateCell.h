// NamePlateCell: the name plate over a creature of the field: its name, marker, relation background, talk highlight and speech balloon.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "society/FriendInfo.h"
#include "ui/framework/root/AbstractWidget.h"

namespace engine {
class GameObject;
class UISprite;
} // namespace engine

namespace kingdom {

class Animal;
class AnimalData;
class AreaMainPanel;

class NamePlateCell : public AbstractWidget {
public:
    enum class ShowCategory { All = 0, Acquaintance = 1, Friends = 2, GoodFriend = 3, BestFriend = 4, OnlyPlayer = 5, HideAll = 6 };
    static constexpr float limitTimeSpeak = 1.0f;

    std::string_view TypeName() const override { return "NamePlateCell"; }
    // Fields: paths from this object: "NamePlate", "NameLabel", "BackGround", "ForeGround",
    // "MarkerIcon" (an object with a CharacterMarkerIcon) and "SpeechBaloon".
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    virtual void Initialize(AnimalData* data);
    virtual void updateNamePlate(bool isFirst);

    // The creature; null once it has left the world.
    AnimalData* Data() const;
    FriendInfo friendData();
    FriendRank friendRank();
    // Depth level 0 to 7: closer relations draw over others.
    int32_t showLevel();
    bool isShow();
    // The category rule for a creature that is shown in the scene.
    static bool IsShowInCategory(const AnimalData& ad, ShowCategory category, bool family, const FriendInfo& info);
    // The configured category (the local save's name-plate category; All without one).
    static ShowCategory Category();
    bool updatePosition();
    void updateSpeak();

    static bool isPlayerFamily(const AnimalData* ad);
    static void SetNamePlateBackGround(const AnimalData* ad, FriendRank rank, engine::UISprite* backGround,
                                       engine::UISprite* foreGround);
    static std::optional<std::string> GetShowCategoryText(ShowCategory category);

    void AddSpeakMessage(int32_t talkId);
    void NamePlateButtonClick();

    int32_t BaloonIconId() const { return baloonIconId; }
    FriendRank PrevFriendRank() const { return prevFriendRank; }
    bool IsPcFamily() const { return pcFamily; }
    engine::GameObject* NamePlate() const { return child(namePlatePath); }
    engine::UISprite* BackGround() const { return sprite(backGroundPath); }
    engine::UISprite* ForeGround() const { return sprite(foreGroundPath); }
    engine::UISprite* SpeechBaloon() const { return sprite(speechBaloonPath); }

protected:
    engine::GameObject* child(const std::string& path) const;
    engine::UISprite* sprite(const std::string& path) const;
    static AreaMainPanel* mainPanel();
    Animal* actor() const;

    AnimalData* data = nullptr;
    uint32_t dataId = 0;

private:
    void showSpeak(int32_t talkId);
    void hideSpeak();
    void raiseDepth(int32_t level);

    std::string namePlatePath, nameLabelPath, backGroundPath, foreGroundPath, markerIconPath, speechBaloonPath;
    std::optional<std::deque<int32_t>> listSpeakQueue;
    float timerSpeak = 0;
    bool pcFamily = false;
    int32_t oldFriendCode = 0;
    FriendInfo cacheFriendData;
    FriendRank prevFriendRank = FriendRank::Unknown;
    int32_t baloonIconId = 0;
    // The depth raise applied by the latest initialisation; a later one replaces it.
    int32_t appliedDepthRaise = 0;
};

} // namespace kingdom
