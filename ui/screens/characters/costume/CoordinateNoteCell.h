// CoordinateNoteCell: a button row that shows its parts only while it holds an outfit.
#pragma once

#include <memory>

#include "ui/framework/root/AbstractMainButton.h"

namespace kingdom {

class CoordinateData;

class CoordinateNoteCell : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "CoordinateNoteCell"; }

    void Set(const std::shared_ptr<CoordinateData>& data);
    const std::shared_ptr<CoordinateData>& Data() const { return data; }

private:
    std::shared_ptr<CoordinateData> data;
};

} // namespace kingdom
