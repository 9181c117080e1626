// CoordinateNotePanel: the slot list, the record and dress-up steps with their alerts, and saving the notebook on close; the root's openers.
#include "ui/screens/characters/costume/CoordinateNotePanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "core/util/Utf16.h"
#include "master/MasterCostume.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CoordinateData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/costume/CoordinateDressupDraw.h"
#include "ui/screens/characters/costume/CoordinateRecordDraw.h"
#include "ui/screens/items_shops/items/BookChapterListCell.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/CommonInputPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// One alert button of these screens: it closes its alert and wears the green footer image.
AlertPanel::ButtonParam alertButton(SystemText text, std::function<void()> act)
{
    return AlertPanel::ButtonParam(SystemTextExt::Text(text), std::move(act), true, AtlasImage::button_foot_green,
                                   false, true);
}

std::string warningLine(SystemText text)
{
    // The line break sits inside the coloured part, so warnings can be appended straight to a
    // message: a text with two of them becomes three lines, and each closes its own colour with
    // [-].
    return std::string(AbstractRoot::WarningTextColorHex) + "\n" + SystemTextExt::Text(text) + "[-]";
}

} // namespace

void CoordinateNotePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "_recordDraw", recordDrawPath);
    engine::Fields::Read(fields, "_dressupDraw", dressupDrawPath);
    engine::Fields::Read(fields, "Subject", subjectPath);
    engine::Fields::Read(fields, "closeFooterButton", closeFooterPath);
    engine::Fields::Read(fields, "decisionFooterButton", decisionFooterPath);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "MicroWindowLabel", microWindowPath);
    engine::Fields::Read(fields, "scrollObject", scrollObjectPath);
}

engine::GameObject* CoordinateNotePanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LightweightGrid* CoordinateNotePanel::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}

FooterButton* CoordinateNotePanel::DecisionFooter() const
{
    engine::GameObject* o = child(decisionFooterPath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}

FooterButton* CoordinateNotePanel::CloseFooter() const
{
    engine::GameObject* o = child(closeFooterPath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}

engine::UILabel* CoordinateNotePanel::SubjectLabel() const
{
    engine::GameObject* o = child(subjectPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* CoordinateNotePanel::MicroWindowLabel() const
{
    engine::GameObject* o = child(microWindowPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

CoordinateRecordDraw* CoordinateNotePanel::RecordDraw() const
{
    engine::GameObject* o = child(recordDrawPath);
    return o ? o->GetComponent<CoordinateRecordDraw>() : nullptr;
}

CoordinateDressupDraw* CoordinateNotePanel::DressupDraw() const
{
    engine::GameObject* o = child(dressupDrawPath);
    return o ? o->GetComponent<CoordinateDressupDraw>() : nullptr;
}

ICoordinateDraw* CoordinateNotePanel::coordinateDraw() const
{
    // The mode decides which view the shared steps drive, so it must be set before anything calls
    // this. Any mode other than Dressup gets the record view.
    if (mode == Mode::Dressup) {
        return DressupDraw();
    }
    return RecordDraw();
}

bool CoordinateNotePanel::_isValid() const
{
    return RecordDraw() && DressupDraw() && SubjectLabel() && CloseFooter() && DecisionFooter() && Grid() &&
           MicroWindowLabel();
}

CoordinateNoteData* CoordinateNotePanel::coordinateNote() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Missing widgets give null here just as a missing save does, so a caller that has a note also
    // knows that the seven required parts exist. The pointer is borrowed from the save and is
    // fetched again by each step instead of being stored in the panel.
    if (!_isValid() || !info) {
        return nullptr;
    }
    return info->Coordinate().get();
}

bool CoordinateNotePanel::isValid() const { return _isValid() && coordinateNote() != nullptr; }

std::shared_ptr<AppearanceData> CoordinateNotePanel::appearanceData() const
{
    return target ? target->Appearance() : nullptr;
}

ProfileData::FaceBaseType CoordinateNotePanel::faceBaseType() const
{
    // The profile is tested before the getter is called; a target without one, or no target, falls
    // back to Baby. The parts type follows the same rule.
    return target && target->Profile() ? target->GetFaceBaseType() : ProfileData::FaceBaseType::Baby;
}

ProfileData::FacePartsType CoordinateNotePanel::facePartsType() const
{
    return target && target->Profile() ? target->GetFacePartsType() : ProfileData::FacePartsType::Baby;
}

bool CoordinateNotePanel::canRecord() const
{
    // Wearing no costume, id 0, can be recorded even without a target, so this test comes before
    // the target is needed. Any other costume must be found for the target's sex and be neither a
    // licence costume nor one flagged StopTalkGhost.
    if (srcCostumeItemId == 0) {
        return true;
    }
    if (!target) {
        return false;
    }
    const MasterCostume* costume = CostumeData::GetItemCostume(srcCostumeItemId, target->Sex());
    return costume && !costume->IsLicence() && !costume->TestFlag(MasterCostume::Flags::StopTalkGhost);
}

std::string CoordinateNotePanel::DefaultName(int32_t index)
{
    // Slots count from 0 but are shown from 1, so index 0 gets the number 1 and index 4 the number
    // 5.
    return StringExt::FormatText("{0} {1}", {SystemTextExt::Text(SystemText::Coordinate), std::to_string(index + 1)});
}

std::pair<std::string, std::string> CoordinateNotePanel::CheckInputText(const std::string& input)
{
    // The length is counted in UTF-16 units, and a name of exactly nodeNameLimit units passes. One
    // unit more returns the name cut to the limit together with a warning; an empty second string
    // means there is nothing to warn about.
    if (Utf16::Length(input) > nodeNameLimit) {
        return {Utf16::Substring(input, 0, nodeNameLimit),
                StringExt::FormatText(SystemTextExt::Text(SystemText::RecordCoordinateWarning1),
                                      {std::to_string(nodeNameLimit)})};
    }
    return {input, std::string()};
}

void CoordinateNotePanel::Initialize(Mode m, HumanData* man, const std::string& motionName, uint32_t costumeItemId,
                                     std::shared_ptr<AccessoryData> accessoryData, CloseDelegate onClose,
                                     DecisionCallBack decision)
{
    // The pause is taken before the parts are checked, so every way out of the panel has to give
    // it back. Close and OnDestroy both do.
    pause.Hold(WorldData::PauseMode::Item);
    addCommonParts(SystemTextExt::Text(SystemText::CoordinateNote), true, true);
    initialize();
    mode = m;
    target = man;
    modelMotionName = motionName;
    srcCostumeItemId = costumeItemId;
    srcAccessoryData = std::move(accessoryData);
    SetCloseDelegate(std::move(onClose));
    decisionCallBack = std::move(decision);
    // By now the mode, the target and the close delegate are stored, so closing here works with
    // the values of this opening. The lines below use the parts without testing them again and
    // rely on this check.
    if (!isValid()) {
        CloseButtonClick();
        return;
    }
    RecordDraw()->GetGameObject().SetActive(mode == Mode::Record);
    DressupDraw()->GetGameObject().SetActive(mode == Mode::Dressup);
    SubjectLabel()->SetText(
        SystemTextExt::Text(mode == Mode::Record ? SystemText::CoordinateMessage : SystemText::WearMessage));
    // Callbacks hold a Ref and ask it for the panel when they run, because an alert, a button or
    // the grid may call back after the panel is gone. Capturing this directly would leave them
    // with a dangling pointer.
    const engine::Ref<CoordinateNotePanel> self(this);
    CloseFooter()->SetButtonEvent(this, [self] {
        if (CoordinateNotePanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
    // Clearing the selection first also disables the decision button. With -1 the view is not
    // touched, so this can come before initializeDraw has given it a base.
    setSelectNumber(-1);
    initializeDraw();
    MicroWindowLabel()->SetText(SystemTextExt::Text(SystemText::ItemSelectListNoCell));
    LightweightGrid* grid = Grid();
    // The scroll object is optional: it is not among the parts isValid asks for, and without it
    // the list is still filled.
    if (engine::GameObject* o = child(scrollObjectPath)) {
        if (ScrollObject* scroll = o->GetComponent<ScrollObject>()) {
            ItemSelectList::BindGrid(*scroll, *grid, MicroWindowLabel());
        }
    }
    grid->onInitializeItem = [self](engine::GameObject* cell, int index) {
        if (CoordinateNotePanel* p = self.Get()) {
            p->nodeSet(cell, index);
        }
    };
    DecisionFooter()->SetButtonEvent(this, [self] {
        if (CoordinateNotePanel* p = self.Get()) {
            p->decisionButtonClick();
        }
    });
    // The count is set last, when the cell handler is in place to fill the rows. It covers every
    // slot of the notebook, including empty ones, which nodeSet labels as such.
    grid->Set(coordinateNote()->Max());
}

void CoordinateNotePanel::initializeDraw()
{
    if (ICoordinateDraw* draw = coordinateDraw()) {
        draw->Initialize(this, target, modelMotionName, appearanceData(), srcCostumeItemId, srcAccessoryData,
                         faceBaseType(), facePartsType());
    }
}

void CoordinateNotePanel::updateDecisionFooter()
{
    FooterButton* footer = DecisionFooter();
    if (!footer) {
        return;
    }
    CoordinateNoteData* note = coordinateNote();
    // Recording may go into any chosen slot, so a selection is enough there. Dressing up needs an
    // outfit to wear: with slot 3 selected and empty, the button is enabled in Record mode and
    // disabled in Dressup mode.
    bool enable = selectNumber != -1;
    if (enable && mode == Mode::Dressup) {
        enable = note && note->Get(selectNumber) != nullptr;
    }
    footer->SetEnable(enable);
}

void CoordinateNotePanel::setSelectNumber(int32_t index)
{
    selectNumber = index;
    // An index of -1 leaves the view showing what it had and only updates the button. Passing the
    // current index again is allowed and redraws the view from the notebook, which decisionDone
    // uses.
    if (index != -1) {
        CoordinateNoteData* note = coordinateNote();
        if (ICoordinateDraw* draw = coordinateDraw()) {
            draw->SetSelectedModelData(note ? note->Get(index) : nullptr);
        }
    }
    // The footer reads selectNumber, so it is updated after the new value is stored.
    updateDecisionFooter();
}

void CoordinateNotePanel::nodeSet(engine::GameObject* cell, int32_t index)
{
    BookChapterListCell* chapter = cell ? cell->GetComponent<BookChapterListCell>() : nullptr;
    CoordinateNoteData* note = coordinateNote();
    if (!chapter) {
        return;
    }
    std::string label;
    // An index outside the notebook still sets the cell, with an empty label, so a reused row does
    // not keep its old text.
    if (note && index >= 0 && index < note->Max()) {
        const std::shared_ptr<CoordinateData> cd = note->Get(index);
        if (!cd) {
            label = SystemTextExt::Text(SystemText::CharacterSlotEmpty);
        } else if (cd->Name().empty()) {
            // A nameless outfit gets its name from its position when it is shown, and nothing is
            // written back: at index 2 the label ends in 3.
            label = DefaultName(index);
        } else {
            label = cd->Name();
        }
    }
    chapter->Set(this, index, label, index == selectNumber);
}

void CoordinateNotePanel::SelectCell(int32_t index)
{
    // Pressing the selected row again does nothing, which saves a redraw of the model and the
    // list.
    if (!isEnableButtons() || index == selectNumber) {
        return;
    }
    setSelectNumber(index);
    if (LightweightGrid* grid = Grid()) {
        grid->RefleshNode();
    }
}

void CoordinateNotePanel::RefleshNode(int32_t /*index*/)
{
    // The index is ignored and the whole grid is refreshed, so a call with -1, as dressDone makes,
    // is valid.
    if (LightweightGrid* grid = Grid()) {
        grid->RefleshNode();
    }
}

void CoordinateNotePanel::decisionButtonClick()
{
    CoordinateNoteData* note = coordinateNote();
    // The slot is checked against the notebook once more before it is used; valid indexes run from
    // 0 to Max() - 1, and -1 means no selection.
    if (!isEnableButtons() || !isValid() || !note || selectNumber < 0 || selectNumber >= note->Max()) {
        return;
    }
    const std::shared_ptr<CoordinateData> cd = note->Get(selectNumber);
    if (mode == Mode::Dressup && !cd) {
        return;
    }
    if (ICoordinateDraw* draw = coordinateDraw()) {
        // The models are hidden while an alert or the name input is open. The paths behind the
        // buttons must end in cancelCoordinate or decisionDone, which show them again.
        draw->SetEnableAllModel(false);
    }
    if (mode == Mode::Dressup) {
        dressUp(cd);
    } else {
        record(cd);
    }
}

void CoordinateNotePanel::decisionDone()
{
    playSE("se_ok");
    if (ICoordinateDraw* draw = coordinateDraw()) {
        draw->SetEnableAllModel(true);
    }
    // Selecting the same slot again makes the view pick up the outfit just recorded in it and
    // rechecks the decision button. After dressDone the index is -1, so only the button is
    // updated.
    setSelectNumber(selectNumber);
}

void CoordinateNotePanel::cancelCoordinate()
{
    // Every alert of this panel closes itself when a button is pressed; only the models come back.
    if (ICoordinateDraw* draw = coordinateDraw()) {
        draw->SetEnableAllModel(true);
    }
}

void CoordinateNotePanel::record(const std::shared_ptr<CoordinateData>& cd)
{
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    const engine::Ref<CoordinateNotePanel> self(this);
    const auto cancel = [self] {
        if (CoordinateNotePanel* p = self.Get()) {
            p->cancelCoordinate();
        }
    };
    // Whether the costume may be recorded is settled before anything is asked, so the player is
    // not led through the confirmation and the name input only to be refused.
    if (!canRecord()) {
        playSE("se_ok");
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::RecordCoordinateWarning2),
                            {alertButton(SystemText::Back, cancel)}, std::nullopt, true);
        return;
    }
    // An empty slot goes straight to the name input. An occupied one asks first, because recording
    // replaces its outfit.
    if (!cd) {
        recordCoordinate();
        return;
    }
    playSE("se_ok");
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::RecordCoordinateConfirm),
                        {alertButton(SystemText::No, cancel), alertButton(SystemText::Yes, [self] {
                             if (CoordinateNotePanel* p = self.Get()) {
                                 p->recordCoordinate();
                             }
                         })},
                        std::nullopt, true);
}

void CoordinateNotePanel::recordCoordinate()
{
    AbstractRoot* root = Root();
    CoordinateNoteData* note = coordinateNote();
    if (!root || !note) {
        return;
    }
    playSE("se_ok");
    const std::shared_ptr<CoordinateData> cd = note->Get(selectNumber);
    // The input starts with the slot's present name, so recording over an outfit keeps that name
    // unless the player edits it. An empty or nameless slot starts with the default name.
    const std::string start = cd && !cd->Name().empty() ? cd->Name() : DefaultName(selectNumber);
    const engine::Ref<CoordinateNotePanel> self(this);
    std::vector<CommonInputPanel::ButtonParam> buttons;
    buttons.emplace_back(SystemTextExt::Text(SystemText::Quit), [self](const std::string&) {
        if (CoordinateNotePanel* p = self.Get()) {
            p->cancelCoordinate();
        }
        return true;
    });
    buttons.emplace_back(SystemTextExt::Text(SystemText::Decision), [self](const std::string& input) {
        if (CoordinateNotePanel* p = self.Get()) {
            p->recordDone(input);
        }
        return true;
    });
    root->AddCommonInputPanel(
        StringExt::FormatText(SystemTextExt::Text(SystemText::RecordCoordinate), {std::to_string(nodeNameLimit)}),
        start,
        [](const std::string& input) -> std::optional<std::pair<std::string, std::string>> {
            return CheckInputText(input);
        },
        std::move(buttons));
}

void CoordinateNotePanel::recordDone(const std::string& input)
{
    CoordinateNoteData* note = coordinateNote();
    AbstractRoot* root = Root();
    if (!note || !target) {
        return;
    }
    // An empty input is replaced by the default name, which is then stored with the outfit, unlike
    // the label nodeSet makes up for a nameless one.
    const std::string name = input.empty() ? DefaultName(selectNumber) : input;
    // The outfit is built from the costume and accessories the panel was opened with. If none can
    // be made, the method ends before the slot is touched, so its former outfit stays.
    const std::shared_ptr<CoordinateData> cd =
        CoordinateNoteData::MakeCoordinateData(name, srcCostumeItemId, srcAccessoryData.get());
    if (!cd) {
        return;
    }
    using View = CoordinateData::ViewType;
    // Besides the items, the outfit keeps the look it was recorded with: the costume id as shown
    // on this target, the face types and the appearance. These are copied as numbers, so later
    // changes to the target do not alter the record.
    cd->SetView(View::ViewCostume, target->GetViewCostumeId(static_cast<int32_t>(CostumeData::AutoChangeType::None),
                                                            srcCostumeItemId));
    cd->SetView(View::BaseType, static_cast<uint32_t>(faceBaseType()));
    cd->SetView(View::PartsType, static_cast<uint32_t>(facePartsType()));
    // The looks the target has now; hair and face choices still pending on the costume screen are
    // not part of an outfit.
    if (const std::shared_ptr<AppearanceData> looks = appearanceData()) {
        cd->SetView(View::HairColor, looks->CustomHairColor());
        cd->SetView(View::HairStyle, looks->HairStyle());
        cd->SetView(View::Beard, looks->CurrentBeard());
        cd->SetView(View::EyeBrow, looks->EyeBrow());
        cd->SetView(View::Eyes, looks->Eyes());
        cd->SetView(View::Mouth, looks->Mouth());
        cd->SetView(View::SkinColor, looks->SkinColor());
    }
    // The slot is filled before the list is refreshed, since the labels are read from the
    // notebook. This changes the notebook in memory; the save is requested in Close.
    note->Set(selectNumber, cd);
    RefleshNode(selectNumber);
    playSE("se_ok");
    if (root) {
        const engine::Ref<CoordinateNotePanel> self(this);
        root->AddAlertPanel(AbstractRoot::AlertType::Normal,
                            StringExt::FormatText(SystemTextExt::Text(SystemText::RecordCoordinateDone), {name}),
                            {alertButton(SystemText::Close, [self] {
                                if (CoordinateNotePanel* p = self.Get()) {
                                    p->decisionDone();
                                }
                            })},
                            std::nullopt, true);
    }
}

void CoordinateNotePanel::dressUp(const std::shared_ptr<CoordinateData>& cd)
{
    AbstractRoot* root = Root();
    if (!root || !cd) {
        return;
    }
    // The current outfit is put into the same form as a note so the two can be compared with
    // EqualCoordinate. It is built without a name because it is used for comparison alone.
    const std::shared_ptr<CoordinateData> now =
        CoordinateNoteData::MakeCoordinateData(std::string(), srcCostumeItemId, srcAccessoryData.get());
    auto [copy, errors] = CoordinateNoteData::CanWearCopy(target, srcCostumeItemId, srcAccessoryData.get(), cd.get());
    const engine::Ref<CoordinateNotePanel> self(this);
    std::shared_ptr<CoordinateData> apply;
    // Three cases are told apart. A note equal to what is worn is applied as a copy of itself. If
    // nothing wearable comes back, or the wearable copy equals what is worn, an alert says so and
    // the step ends. Otherwise the wearable copy is applied. For example, if the only difference
    // is a hat that CanWearCopy leaves out, the copy equals the present outfit and the alert is
    // shown.
    if (cd->EqualCoordinate(now.get())) {
        apply = cd->Copy();
    } else if (!copy || copy->EqualCoordinate(now.get())) {
        playSE("se_ok");
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::WearWarning4),
                            {alertButton(SystemText::Close, [self] {
                                if (CoordinateNotePanel* p = self.Get()) {
                                    p->decisionDone();
                                }
                            })},
                            std::nullopt, true);
        return;
    } else {
        apply = copy;
    }
    bool notHave = false;
    bool other = false;
    if (errors) {
        // Errors are reduced to two flags, so each warning appears at most once. Two entries with
        // NotHave and one with CantWear give WearWarning1 once, WearWarning2 once and err set to
        // true.
        for (const auto& [type, error] : *errors) {
            if (error == CoordinateNoteData::DressUpError::NotHave) {
                notHave = true;
            } else if (error == CoordinateNoteData::DressUpError::NotChange ||
                       error == CoordinateNoteData::DressUpError::CantWear) {
                other = true;
            }
        }
    }
    std::string text = StringExt::FormatText(SystemTextExt::Text(SystemText::WearConfirm),
                                             {cd->Name().empty() ? DefaultName(selectNumber) : cd->Name()});
    if (notHave) {
        text += warningLine(SystemText::WearWarning1);
    }
    if (other) {
        text += warningLine(SystemText::WearWarning2);
    }
    const bool err = notHave || other;
    playSE("se_ok");
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, text,
                        {alertButton(SystemText::No,
                                     [self] {
                                         if (CoordinateNotePanel* p = self.Get()) {
                                             p->cancelCoordinate();
                                         }
                                     }),
                         alertButton(SystemText::Yes,
                                     [self, apply, err] {
                                         if (CoordinateNotePanel* p = self.Get()) {
                                             p->dressChange(apply, err);
                                         }
                                     })},
                        std::nullopt, true);
}

void CoordinateNotePanel::dressChange(const std::shared_ptr<CoordinateData>& cd, bool err)
{
    // Without a callback nobody has to accept the outfit, so the panel finishes at once and shows
    // no closing message.
    if (!decisionCallBack) {
        dressDone(cd);
        return;
    }
    std::string text = SystemTextExt::Text(SystemText::WearDone);
    if (err) {
        text += warningLine(SystemText::WearWarning3);
    }
    // The callback decides whether the change takes place. On false the method stops before the
    // final alert, and dressDone does not take the outfit as the new base.
    if (!decisionCallBack(cd)) {
        return;
    }
    playSE("se_ok");
    if (AbstractRoot* root = Root()) {
        const engine::Ref<CoordinateNotePanel> self(this);
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, text, {alertButton(SystemText::Close, [self, cd] {
                                if (CoordinateNotePanel* p = self.Get()) {
                                    p->dressDone(cd);
                                }
                            })},
                            std::nullopt, true);
    }
}

void CoordinateNotePanel::dressDone(const std::shared_ptr<CoordinateData>& cd)
{
    // The selection is cleared directly, not through setSelectNumber, because decisionDone below
    // passes it on and updates the button then.
    selectNumber = -1;
    if (cd) {
        // What was just put on becomes the source outfit, and the view is initialized again so
        // that it starts from it. This must come before decisionDone shows the models.
        auto [costume, accessory] = cd->GetCostumeAndAccessoryData();
        srcCostumeItemId = costume;
        srcAccessoryData = accessory;
        initializeDraw();
    }
    decisionDone();
    RefleshNode(-1);
    Close();
}

void CoordinateNotePanel::Close()
{
    // A second call must not save again or repeat the base class's closing.
    if (IsClosed()) {
        return;
    }
    if (mode == Mode::Record) {
        CoordinateNoteData* note = coordinateNote();
        const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
        // Dressing up does not change the notebook, so only Record mode saves, and only when the
        // notebook reports an update. The save is marked as changed before SavePC is called;
        // opening and closing the panel without recording writes nothing.
        if (note && info && note->IsUpdate()) {
            info->SetIsChanged(true);
            WorldData::SetDisableSimleSavePC();
            WorldData::SavePC(false, true);
        }
    }
    pause.Release();
    AbstractPanel::Close();
}

void CoordinateNotePanel::OnDestroy()
{
    // A panel can be destroyed without being closed, and the world would then stay paused. After a
    // normal Close this releases the pause a second time.
    pause.Release();
    // The grid is a separate object, so its handler is taken away here and it cannot ask a panel
    // under destruction for cells.
    if (LightweightGrid* grid = Grid()) {
        grid->onInitializeItem = nullptr;
    }
    AbstractPanel::OnDestroy();
}

engine::GameObject* AbstractRoot::addCoordinateNoteRecordPanel(
    int32_t mode, HumanData* target, const std::string& modelMotionName, uint32_t costumeItemId,
    std::shared_ptr<AccessoryData> accessoryData, AbstractPanel::CloseDelegate closeDelegate,
    std::function<bool(const std::shared_ptr<CoordinateData>&)> decisionCallBack)
{
    // The integer must be a value of CoordinateNotePanel::Mode, as both openers below pass it. The
    // remaining arguments follow the order of the panel's Initialize.
    return AddPlainPanel<CoordinateNotePanel>("CoordinateNotePanel", static_cast<CoordinateNotePanel::Mode>(mode), target,
                                              modelMotionName, costumeItemId, std::move(accessoryData),
                                              std::move(closeDelegate), std::move(decisionCallBack));
}

engine::GameObject* AbstractRoot::AddCoordinateNoteRecordPanel(HumanData* target, const std::string& modelMotionName,
                                                               uint32_t costumeItemId,
                                                               std::shared_ptr<AccessoryData> accessoryData,
                                                               AbstractPanel::CloseDelegate closeDelegate)
{
    // Record mode passes no decision callback, since only the dress-up path through dressChange
    // reads it.
    return addCoordinateNoteRecordPanel(static_cast<int32_t>(CoordinateNotePanel::Mode::Record), target,
                                        modelMotionName, costumeItemId, std::move(accessoryData),
                                        std::move(closeDelegate), nullptr);
}

engine::GameObject* AbstractRoot::AddCoordinateNoteDressUpPanel(
    HumanData* target, const std::string& modelMotionName, uint32_t costumeItemId,
    std::shared_ptr<AccessoryData> accessoryData, AbstractPanel::CloseDelegate closeDelegate,
    std::function<bool(const std::shared_ptr<CoordinateData>&)> decisionCallBack)
{
    // The callback receives the outfit after the player confirms and returns whether it was taken.
    // If it is null, the panel ends the step by itself.
    return addCoordinateNoteRecordPanel(static_cast<int32_t>(CoordinateNotePanel::Mode::Dressup), target,
                                        modelMotionName, costumeItemId, std::move(accessoryData),
                                        std::move(closeDelegate), std::move(decisionCallBack));
}

} // namespace kingdom
