// DungeonAutoMoveListViewModel: one dungeon tab of the auto-move screen: a row per dungeon of its category and the message why nobody may set off now.
#pragma once

#include <optional>
#include <string>

#include "master/MasterDungeon.h"
#include "ui/framework/lists/AbstractListViewModel.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class AutoMovePanel;
enum class SystemText : int32_t;

// Fields: those of AbstractListViewModel and {"Category": "<MasterDungeon::Categories member>",
// "MessageObject", "MessageLabel": "<path>"}.
class DungeonAutoMoveListViewModel : public AbstractListViewModel {
public:
    std::string_view TypeName() const override { return "DungeonAutoMoveListViewModel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(IModel* model) override;
    void createMoveCells();

    MasterDungeon::Categories Category = MasterDungeon::Categories::None;
    engine::GameObject* MessageObject() const { return child(messageObjectPath); }
    // Why the player cannot set off now; none when nothing holds the player.
    static std::optional<SystemText> Message();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    AutoMovePanel* autoMovePanel() const;
    void showMessage();

    std::string messageObjectPath;
    std::string messageLabelPath;
};

} // namespace kingdom
