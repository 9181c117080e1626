// CoordinateNotePanel: the notebook of 20 saved outfits over the costume change: recording the current choice into a note, or dressing the target from one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "people/looks/CoordinateNoteData.h"
#include "people/profile/ProfileData.h"
#include "ui/framework/lists/ISelectCell.h"
#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace kingdom {

class AccessoryData;
class AppearanceData;
class CoordinateDressupDraw;
class CoordinateRecordDraw;
class FooterButton;
class HumanData;
class ICoordinateDraw;
class LightweightGrid;

// Fields: those of AbstractPanel and {"_recordDraw", "_dressupDraw", "Subject", "closeFooterButton",
// "decisionFooterButton", "lightweightGrid", "MicroWindowLabel", "scrollObject": "<path>"}. The world stays paused
// (Item) while it is open.
class CoordinateNotePanel : public AbstractPanel, public ISelectCell {
public:
#define KINGDOM_COORDINATE_NOTE_MODE(X) X(Record, 0) X(Dressup, 1)
    KINGDOM_ENUM_IN_CLASS(Mode, int32_t, KINGDOM_COORDINATE_NOTE_MODE)
#undef KINGDOM_COORDINATE_NOTE_MODE

    using DecisionCallBack = std::function<bool(const std::shared_ptr<CoordinateData>&)>;
    static constexpr int32_t nodeNameLimit = 20;

    std::string_view TypeName() const override { return "CoordinateNotePanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(Mode mode, HumanData* target, const std::string& modelMotionName, uint32_t costumeItemId,
                    std::shared_ptr<AccessoryData> accessoryData, CloseDelegate closeDelegate,
                    DecisionCallBack decisionCallBack);
    void SelectCell(int32_t index) override;
    void Close() override;
    void RefleshNode(int32_t index);

    // ---- Steps, public for the alerts and tests ----
    void setSelectNumber(int32_t index);
    void decisionButtonClick();
    void decisionDone();
    void cancelCoordinate();
    void record(const std::shared_ptr<CoordinateData>& cd);
    void recordCoordinate();
    void recordDone(const std::string& name);
    void dressUp(const std::shared_ptr<CoordinateData>& cd);
    void dressChange(const std::shared_ptr<CoordinateData>& cd, bool err);
    void dressDone(const std::shared_ptr<CoordinateData>& cd);
    // The cut to the longest name and its warning; empty warning when nothing was cut.
    static std::pair<std::string, std::string> CheckInputText(const std::string& input);
    // "{0} {1}" of the notes' word and the slot number.
    static std::string DefaultName(int32_t index);

    bool _isValid() const;
    bool isValid() const;
    CoordinateNoteData* coordinateNote() const;
    std::shared_ptr<AppearanceData> appearanceData() const;
    ProfileData::FaceBaseType faceBaseType() const;
    ProfileData::FacePartsType facePartsType() const;
    bool canRecord() const;

    Mode GetMode() const { return mode; }
    int32_t SelectNumber() const { return selectNumber; }
    uint32_t SrcCostumeItemId() const { return srcCostumeItemId; }
    const std::shared_ptr<AccessoryData>& SrcAccessoryData() const { return srcAccessoryData; }
    LightweightGrid* Grid() const;
    FooterButton* DecisionFooter() const;
    FooterButton* CloseFooter() const;
    engine::UILabel* SubjectLabel() const;
    engine::UILabel* MicroWindowLabel() const;
    CoordinateRecordDraw* RecordDraw() const;
    CoordinateDressupDraw* DressupDraw() const;

protected:
    void OnDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    ICoordinateDraw* coordinateDraw() const;
    void initializeDraw();
    void nodeSet(engine::GameObject* cell, int32_t index);
    void updateDecisionFooter();

    std::string recordDrawPath, dressupDrawPath, subjectPath, closeFooterPath, decisionFooterPath, gridPath,
        microWindowPath, scrollObjectPath;
    Mode mode = Mode::Record;
    HumanData* target = nullptr;
    std::string modelMotionName;
    uint32_t srcCostumeItemId = 0;
    std::shared_ptr<AccessoryData> srcAccessoryData;
    DecisionCallBack decisionCallBack;
    int32_t selectNumber = -1;
    WorldPauseHold pause;
};

} // namespace kingdom
