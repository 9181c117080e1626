// SchoolLessonListPanel: the school's lesson days of the year with subject, teacher and title; SchoolTeacherListPanel: the teachers with post and course.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/screens/life_town/boards/Text3LineListPanel.h"

namespace kingdom {

class HumanData;

// Added by its opener to the generic "Text3LineNodeListPanel".
class SchoolLessonListPanel : public Text3LineListPanel {
public:
    std::string_view TypeName() const override { return "SchoolLessonListPanel"; }

    void Initialize();
    // The three lines of a lesson day (0-based); none without a day.
    static std::optional<std::vector<std::string>> makeCellData(std::optional<int32_t> day);

    const std::vector<int32_t>& List() const { return list; }

private:
    std::vector<int32_t> list;
};

// Added by its opener to the generic "Text3LineNodeListPanel"; a tap opens the teacher's card.
class SchoolTeacherListPanel : public Text3LineListPanel {
public:
    std::string_view TypeName() const override { return "SchoolTeacherListPanel"; }

    void Initialize();
    // The three lines of a teacher; none without one.
    static std::optional<std::vector<std::string>> makeCellData(const HumanData* data);

    const std::vector<std::shared_ptr<HumanData>>& List() const { return list; }

private:
    void selectRow(int32_t index);

    std::vector<std::shared_ptr<HumanData>> list;
};

} // namespace kingdom
