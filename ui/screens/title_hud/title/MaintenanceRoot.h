// MaintenanceRoot and VersionUpRoot: the UI roots of the maintenance and version-up scenes, with their one panel each.
#pragma once

#include <string>

#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/AbstractRoot.h"

namespace engine {
class UILabel;
}

namespace kingdom {

// Both roots store the default area when none is stored and play the title music.
class MaintenanceRoot : public AbstractRoot {
public:
    std::string_view TypeName() const override { return "MaintenanceRoot"; }
    void initialize() override;
    std::string SceneName() const;

protected:
    void Update() override;
};

class VersionUpRoot : public MaintenanceRoot {
public:
    std::string_view TypeName() const override { return "VersionUpRoot"; }
};

// The end of the maintenance and its page; the tap after the page returns to the title.
class MaintenancePanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "MaintenancePanel"; }
    // Fields: those of AbstractPanel and {"Message1Label": "<path>", "Message2Label": "<path>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;
    void ScreenButtonClick();
    const std::string& NextUrl() const { return nextUrl; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::string message1Path;
    std::string message2Path;
    std::string nextUrl;
};

// Every tap opens the app's store page.
class VersionUpPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "VersionUpPanel"; }
    // Fields: those of AbstractPanel and {"MessageLabel": "<path>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;
    void ScreenButtonClick();

protected:
    void Awake() override;
    void Start() override;

private:
    std::string messagePath;
};

} // namespace kingdom
