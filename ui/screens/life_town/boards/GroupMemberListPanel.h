// GroupMemberListPanel: an institution's roster on the member list, with the points shown and the order chosen by pull-downs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/EnumTable.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Object.h"
#include "ui/screens/life_town/boards/Text3LineListPanel.h"

namespace kingdom {

namespace JoyPad {
class Popup;
}

// Added by its opener to the generic "MemberListPanel"; its parts come from the one MemberList
// under the panel.
class GroupMemberListPanel : public Text3LineListPanel {
public:
#define KINGDOM_GROUP_MEMBER_VIEW_FILTER(X) X(YearPoint, 0) X(YearJob, 1) X(TotalPoint, 2) X(TotalJob, 3)
    KINGDOM_ENUM_IN_CLASS(ViewFilter, int32_t, KINGDOM_GROUP_MEMBER_VIEW_FILTER)
#undef KINGDOM_GROUP_MEMBER_VIEW_FILTER

    GroupMemberListPanel();
    std::string_view TypeName() const override { return "GroupMemberListPanel"; }

    void Initialize(HumanData::Group group);
    // The rows again from the members, sorted as chosen.
    void createList();
    // Rebuilds the rows once opening has finished.
    void refresh();
    // The two lines of a member's row; none without a member.
    std::optional<std::vector<std::string>> makeCellData(const HumanData* data) const;
    // The member's points for the shown kind.
    int32_t getPoint(const HumanData* data) const;
    // The label of the shown points for that member (adult or child set by its own age).
    const std::string& subject(const HumanData* data) const;

    ViewFilter CurrentViewFilter() const { return viewFilter; }
    bool SortFlag() const { return sortFlag; }
    bool ReverseFlag() const { return reverseFlag; }
    const std::vector<std::shared_ptr<HumanData>>& List() const { return list; }
    const std::vector<std::shared_ptr<HumanData>>& ListAll() const { return listAll; }
    JoyPad::Popup* FilterPopup() const { return filter.Get(); }
    JoyPad::Popup* SortPopup() const { return sort.Get(); }

private:
    static std::vector<std::shared_ptr<HumanData>> members(HumanData::Group group);
    void setFilters(HumanData::Group group);
    void setSorts(HumanData::Group group);
    void selectRow(int32_t index);

    engine::Ref<JoyPad::Popup> filter;
    engine::Ref<JoyPad::Popup> sort;
    bool isInitialize = false;
    ViewFilter viewFilter = ViewFilter::YearPoint;
    std::vector<std::shared_ptr<HumanData>> listAll;
    std::vector<std::shared_ptr<HumanData>> list;
    std::array<std::string, 4> adultSubjects;
    std::array<std::string, 4> childSubjects;
    bool sortFlag = false;
    bool reverseFlag = false;
};

} // namespace kingdom
