// DungeonPartyImuSelect: the pet slot of the dungeon party screen (premium only), with its list of the player's pets that may go to a dungeon and the list's nodes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
} // namespace engine

namespace kingdom {

class AnimalData;
class DungeonPartyImuList;
class LightweightGrid;

// The choice a list and its nodes report to; they find it among their parents on first use
// (GameObject::GetComponentInParent).
template <typename T>
class ISelected {
public:
    virtual ~ISelected() = default;
    virtual std::shared_ptr<T> Imu() const = 0;
    virtual void SetImu(std::shared_ptr<T> value) = 0;
    virtual void Selected(std::shared_ptr<T> data) = 0;
};

// Fields (paths from the object): "NameLabel", "InvitationButton", "InvitationButtonRed",
// "RemoveButton", "dungeonPartyImuList", "DecisionButton", "BackButton", "Invitation", "Remove",
// "Premium".
class DungeonPartyImuSelect : public AbstractPanel, public ISelected<AnimalData> {
public:
    std::string_view TypeName() const override { return "DungeonPartyImuSelect"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    std::shared_ptr<AnimalData> Imu() const override { return imu; }
    void SetImu(std::shared_ptr<AnimalData> value) override { imu = std::move(value); }
    // The list's choice: taken, the list refreshed and left open.
    void Selected(std::shared_ptr<AnimalData> data) override;

    bool isPremiums() const;
    bool isImuListActive() const;
    // The choice differs from the one held when the list was opened.
    bool changeImu() const;
    const std::shared_ptr<AnimalData>& ExistImu() const { return existImu; }

    void InvitationButtonClick();
    void InvitationButtonRedClick();
    void RemoveButtonClick();
    void DecisionButtonClick();
    void BackButtonClick();

    engine::UILabel* NameLabel() const;
    engine::UIButton* InvitationButton() const { return button(invitationButtonPath); }
    engine::UIButton* InvitationButtonRed() const { return button(invitationButtonRedPath); }
    engine::UIButton* RemoveButton() const { return button(removeButtonPath); }
    engine::UIButton* DecisionButton() const { return button(decisionButtonPath); }
    engine::UIButton* BackButton() const { return button(backButtonPath); }
    DungeonPartyImuList* ImuList() const;
    engine::GameObject* InvitationObject() const { return child(invitationPath); }
    engine::GameObject* RemoveObject() const { return child(removePath); }
    engine::GameObject* PremiumObject() const { return child(premiumPath); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::UIButton* button(const std::string& path) const;
    void listEnable(bool flag);
    bool guard() const { return IsEnableButtons(); }

    std::string nameLabelPath;
    std::string invitationButtonPath;
    std::string invitationButtonRedPath;
    std::string removeButtonPath;
    std::string imuListPath;
    std::string decisionButtonPath;
    std::string backButtonPath;
    std::string invitationPath;
    std::string removePath;
    std::string premiumPath;
    bool bound = false;
    std::shared_ptr<AnimalData> imu;
    std::shared_ptr<AnimalData> existImu;
};

// Fields (paths from the object): "microWindow", "lightweightGrid", "ScrollView", "NodeObject".
class DungeonPartyImuList : public AbstractPanel {
public:
    static constexpr float checkInterval = 1.0f;

    std::string_view TypeName() const override { return "DungeonPartyImuList"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // While shown: pending re-checks are dropped and one check runs at once.
    void Refresh();
    // The player's own pets that may go to a dungeon.
    static std::vector<std::shared_ptr<AnimalData>> getImuList();

    const std::vector<std::shared_ptr<AnimalData>>& ImuEntries() const { return imuList; }
    engine::UILabel* MicroWindow() const;
    LightweightGrid* Grid() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    ISelected<AnimalData>* selectedChoice();
    void bind();
    void imuCheck(bool init);
    void nodeSet(engine::GameObject* node, int index);

    std::string microWindowPath;
    std::string gridPath;
    std::string scrollViewPath;
    std::string nodeObjectPath;
    bool bound = false;
    ISelected<AnimalData>* selected = nullptr;
    bool selectedLooked = false;
    std::vector<std::shared_ptr<AnimalData>> imuList;
};

// One node of the pet list. Fields (paths from the node): "NameLabel", "InvitationButton",
// "ProfileButton".
class DungeonPartyImuCell : public engine::Component {
public:
    std::string_view TypeName() const override { return "DungeonPartyImuCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Set(std::shared_ptr<AnimalData> ad);
    const std::shared_ptr<AnimalData>& AnimalDataRef() const { return animalData; }
    engine::UILabel* NameLabel() const;
    engine::UIButton* InvitationButton() const;
    engine::UIButton* ProfileButton() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void bind();
    void invitationClick();

    std::string nameLabelPath;
    std::string invitationButtonPath;
    std::string profileButtonPath;
    bool bound = false;
    ISelected<AnimalData>* selected = nullptr;
    bool selectedLooked = false;
    std::shared_ptr<AnimalData> animalData;
    engine::Ref<AbstractPanel> panel;
};

} // namespace kingdom
