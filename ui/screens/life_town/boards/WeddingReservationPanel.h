// WeddingReservationPanel: the wedding calendar: every booking with its date and couple, then the free wedding days; WeddingReservationCell: one entry.
#pragma once

#include <string>

#include "ui/framework/lists/AbstractListCell.h"
#include "ui/framework/lists/AbstractListPanel.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "world/calendar/WeddingData.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class WeddingReservationCell;

// Fields: those of AbstractListPanel; the cells are clones of "<ScrollView>/Grid/CellTemplate".
// The world stays paused (Etc) until Close.
class WeddingReservationPanel : public AbstractListPanel {
public:
    std::string_view TypeName() const override { return "WeddingReservationPanel"; }

    void Initialize(CloseDelegate closeDelegate);
    void Close() override;

    WeddingReservationCell* Cell(int index) const;

protected:
    void createCellList() override;
    void Update() override;

private:
    WorldPauseHold pause;
    bool openSoundPlayed = false;
};

// Fields: {"DateLabel", "GroomNameLabel", "BrideNameLabel", "BridgeObject": "<path>"} (each optional).
class WeddingReservationCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "WeddingReservationCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(const WeddingData::Info& info);

    engine::UILabel* DateLabel() const { return label(datePath); }
    engine::UILabel* GroomNameLabel() const { return label(groomPath); }
    engine::UILabel* BrideNameLabel() const { return label(bridePath); }
    engine::GameObject* BridgeObject() const;

private:
    engine::UILabel* label(const std::string& path) const;

    std::string datePath, groomPath, bridePath, bridgePath;
};

} // namespace kingdom
