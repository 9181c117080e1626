// AreaFomosButton: the HUD's summon button: with less than an hour of boost left it offers the summon items, and the one chosen starts or lengthens the boost.
#pragma once

#include <string_view>

#include "ui/framework/root/AbstractMainButton.h"

namespace kingdom {

class ItemData;

class AreaFomosButton : public AbstractMainButton {
public:
    std::string_view TypeName() const override { return "AreaFomosButton"; }

    // The owning panel takes input and less than a full hour of boost is left.
    bool isFomosButtonEnable() const;
    // The press: nothing in the Fomos area or while the button is not enabled; else the list of
    // summon items, "se_ok" and the SelectSummon guide.
    void OnPress();
    // The list's use callback: the player uses one of the chosen item, then the ExeSummon guide.
    void boostItemUsed(const ItemData& item);
    // Accepts summon items only.
    static bool IsSummonItem(const ItemData& item);

protected:
    void Awake() override;
};

} // namespace kingdom
