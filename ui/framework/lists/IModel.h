// IModel, IViewModel: the tabbed screen model that view models serve, and the view model's set-up.
#pragma once

#include <functional>
#include <string>

#include "ui/framework/observables/ActionPropaty.h"

namespace kingdom {

class IModel {
public:
    virtual ~IModel() = default;
    virtual void Initialize(std::function<void()> closeDelegate, std::string selectedTab) = 0;
    // Whether the screen's buttons are enabled, as an observable flag.
    virtual ActionPropaty<bool>& EnableButton() = 0;
    virtual void ClosePanel() = 0;
    virtual std::string GetSelectedTabName() = 0;
};

class IViewModel {
public:
    virtual ~IViewModel() = default;
    virtual void Initialize(IModel* panel) = 0;
};

} // namespace kingdom
