// UI::CharacterCustomize lists: the choices of one appearance part, stepped with wrapping, with their costs and their row display.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/resources/SystemText.h"
#include "platform/engine/Component.h"
#include "ui/framework/lists/CharacterCustomizeData.h"
#include "ui/framework/lists/HairAndFaceChangeObject.h"

namespace kingdom {
// Defines a selection row in two layers plus one small class per appearance part. The base holds
// the indexes, the cost rules and the buttons; the template below it owns the typed choices and
// the callback, and reaches the base through dataAt and report. A part's Initialize stores the
// choices, sets the starting index and reports once. After that each accepted call of Selected
// redraws the row first and then calls the callback. Button clicks need the list to have woken, as
// Awake connects them.
class AbstractPanel;
class HumanData;
class MasterItem;
} // namespace kingdom

namespace kingdom::UI::CharacterCustomize {

// What the lists share whatever the kind of their choices.
class CustomizeListBase : public engine::Component {
public:
    // The entry display of the screen.
    HairAndFaceChangeObject objectInfo;

    // Fields: the row's parts, paths from the list's object: {"Label", "SelectMark", "CursorRoot",
    // "BackGround", "CustomizeNode", "DownButton", "UpButton"}; found when the list wakes.
    void ReadFields(const nlohmann::ordered_json& fields) override;

    // False before set-up, for an empty list and after destruction, so it guards uses of the
    // current index.
    bool Validation() const { return count > 0 && changeIndex >= 0 && changeIndex < count; }
    // Compares positions, so stepping away and back to the start counts as unchanged.
    bool IsChange() const { return Validation() && changeIndex != baseIndex; }
    // Moves the selection by addIndex, wrapping, and reports; a move waits for the screen's input gate.
    void Selected(int addIndex);
    // Back to the starting choice, and reports.
    void Reset();
    // The items the selection costs: none when unchanged unless allList.
    std::vector<const MasterItem*> CustomizeItemList(bool allList) const;
    std::vector<const MasterItem*> NotHaveCustomizeItemList() const;
    bool HaveCustomizeItem() const;
    // An unchanged selection passes whatever the player owns.
    bool IsCanChange() const { return HaveCustomizeItem() || !IsChange(); }
    void Show(bool flag) { objectInfo.Show(flag); }

    int BaseIndex() const { return baseIndex; }
    int ChangeIndex() const { return changeIndex; }

protected:
    void Awake() override;
    void OnDestroy() override;
    // The count given must match the stored choices, because the wrapping in Selected relies on
    // it.
    void setUp(AbstractPanel* panel, int index, int choices, uint32_t listItemId, SystemText formatText);
    // Gives null for an index outside the choices.
    virtual const AbstractCharacterCustomizeData* dataAt(int index) const = 0;
    // Called by Selected once the new index is in place.
    virtual void report() = 0;
    // Draws the selection on the entry display.
    void showSelection();

    engine::Ref<AbstractPanel> panel;
    // Fetched at set-up and may be null; the ownership checks test for that.
    HumanData* use = nullptr;
    // Set at set-up and not moved by Selected; Reset returns to it.
    int baseIndex = 0;
    int changeIndex = 0;
    int count = 0;
    // Item charged for a change to any choice of the list, apart from the choice's own item; 0 for
    // none.
    uint32_t materItemId = 0;
    SystemText format = SystemText::None;

private:
    // Binds the parts named in the layout.
    void findParts();

    // An empty path means the part is not looked up.
    std::string labelPath, selectMarkPath, cursorRootPath, backGroundPath, customizeNodePath, downButtonPath, upButtonPath;
};

// T must derive from AbstractCharacterCustomizeData, since its Id is read and its address is
// returned as that base.
template <class T>
class AbstractCharacterCustomizeList : public CustomizeListBase {
public:
    using UpdateAction = std::function<void(const T* choice, bool changed, bool owned)>;

    bool initialize(AbstractPanel* owner, int32_t id, UpdateAction updateAction, std::vector<T> list,
                    uint32_t masterItemId, SystemText formatText)
    {
        updateAct = std::move(updateAction);
        changeList = std::move(list);
        int index = 0;
        for (size_t i = 0; i < changeList.size(); ++i) {
            // The first match wins, which matters when two dyes share a colour number. When no
            // choice has the id, index 0 stays the start.
            if (changeList[i].Id == id) {
                index = static_cast<int>(i);
                break;
            }
        }
        // Comes after the choices are stored, so the count and the index describe the new list.
        setUp(owner, index, static_cast<int>(changeList.size()), masterItemId, formatText);
        return Validation();
    }
    // Points into the stored choices, so it must not be kept past another initialize or the list's
    // destruction.
    const T* GetData() const { return Validation() ? &changeList[static_cast<size_t>(changeIndex)] : nullptr; }
    const std::vector<T>& ChangeList() const { return changeList; }

protected:
    const AbstractCharacterCustomizeData* dataAt(int index) const override
    {
        return index >= 0 && index < static_cast<int>(changeList.size()) ? &changeList[static_cast<size_t>(index)] : nullptr;
    }
    void report() override
    {
        // The row is drawn before the callback runs, so the callback finds it up to date.
        showSelection();
        if (updateAct) {
            updateAct(GetData(), IsChange(), HaveCustomizeItem());
        }
    }
    void OnDestroy() override
    {
        updateAct = nullptr;
        CustomizeListBase::OnDestroy();
        changeList.clear();
        // Makes Validation false, so a late Selected returns before it reads the cleared choices.
        count = 0;
    }

private:
    UpdateAction updateAct;
    std::vector<T> changeList;
};

class ChangeBeardList : public AbstractCharacterCustomizeList<ChangeBeardData> {
public:
    std::string_view TypeName() const override { return "ChangeBeardList"; }
    // The mode decides whether the barber kit is charged.
    bool Initialize(AbstractPanel* owner, uint32_t nowColorId, UpdateAction updateAction, Mode mode = Mode::Normal);
};

class ChangeEyebrowList : public AbstractCharacterCustomizeList<ChangeEyebrowData> {
public:
    std::string_view TypeName() const override { return "ChangeEyebrowList"; }
    bool Initialize(AbstractPanel* owner, uint32_t nowColorId, UpdateAction updateAction);
};

class ChangeEyesList : public AbstractCharacterCustomizeList<ChangeEyesData> {
public:
    std::string_view TypeName() const override { return "ChangeEyesList"; }
    bool Initialize(AbstractPanel* owner, uint32_t nowColorId, UpdateAction updateAction);
};

class ChangeMouthList : public AbstractCharacterCustomizeList<ChangeMouthData> {
public:
    std::string_view TypeName() const override { return "ChangeMouthList"; }
    bool Initialize(AbstractPanel* owner, uint32_t nowColorId, UpdateAction updateAction);
};

class ChangeSkinColorList : public AbstractCharacterCustomizeList<ChangeSkinColorData> {
public:
    std::string_view TypeName() const override { return "ChangeSkinColorList"; }
    bool Initialize(AbstractPanel* owner, uint32_t nowColorId, UpdateAction updateAction);
};

class ChangeHairStyleList : public AbstractCharacterCustomizeList<ChangeHairStyleData> {
public:
    std::string_view TypeName() const override { return "ChangeHairStyleList"; }
    // The mode sets both the number of styles and whether the kit is charged.
    bool Initialize(AbstractPanel* owner, uint32_t nowColorId, UpdateAction updateAction, Mode mode = Mode::Normal);
};

class ChangeHairColorList : public AbstractCharacterCustomizeList<ChangeHairColorData> {
public:
    std::string_view TypeName() const override { return "ChangeHairColorList"; }
    bool Initialize(AbstractPanel* owner, uint32_t nowColorId, UpdateAction updateAction);
};

} // namespace kingdom::UI::CharacterCustomize
