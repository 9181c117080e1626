// ParliamentaryPanel: the parliament's bulletin board: the council's chairperson and members and the board entries of the year's meetings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

// Fields: those of AbstractPanel and {"LeaderJobLabel", "LeaderNameLabel": "<path>",
// "MemberObjects", "MessageObjects": ["<path>", ...]}. A member object has the labels "JobLabel"
// and "NameLabel" and a details button; a message object "TitleLabel", "BodyLabel", "DateLabel"
// and "PolicyLabel". The world stays paused (Etc) while the board is open.
class ParliamentaryPanel : public AbstractPanel {
public:
    // Put on a member's details button: the member's index.
    class IdObject : public engine::Component {
    public:
        std::string_view TypeName() const override { return "ParliamentaryPanel.IdObject"; }
        int32_t Id = 0;
    };

    std::string_view TypeName() const override { return "ParliamentaryPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();
    void LeaderDetailsButtonClick();
    // The details of the member whose button carries that index.
    void MemberDetailsButtonClick(const IdObject* pressed);
    void Tab1ButtonClick();
    void Tab2ButtonClick();
    void Close() override;

    engine::UILabel* LeaderJobLabel() const;
    engine::UILabel* LeaderNameLabel() const;
    std::vector<engine::GameObject*> MemberObjects() const;
    std::vector<engine::GameObject*> MessageObjects() const;

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    std::vector<engine::GameObject*> objects(const std::vector<std::string>& paths) const;

    std::string leaderJobPath, leaderNamePath;
    std::vector<std::string> memberObjectPaths, messageObjectPaths;
    WorldPauseHold pause;
};

} // namespace kingdom
