// AreaController: the scene controller of the field areas.
#pragma once

#include <string_view>

#include "field/AbstractController.h"

namespace kingdom {

class AreaController : public AbstractController {
public:
    std::string_view TypeName() const override { return "AreaController"; }

    // The scene's controller when it is an area controller, else null.
    static AreaController* Instance();

    // The common set-up, after which the pause alert is allowed again.
    void Initialize() override;
};

} // namespace kingdom
