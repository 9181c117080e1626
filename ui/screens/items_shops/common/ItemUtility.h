// ItemUtility: item questions and widgets shared by the screens; UiUtility: the shared instances of the screen utilities.
#pragma once

#include <memory>
#include <string>

#include "economy/DropData.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class AbstractRoot;

class ItemUtility {
public:
    // Whether the player may take the drop back into his bag: true without a drop, without its
    // item or when the bag has room for one more. Otherwise plays "se_ok", shows a Normal alert
    // that the bag is full for that item with one OK button calling alertCloseButtonClick on
    // parent, and answers false.
    bool CheckRemoveDropItem(AbstractRoot* root, engine::GameObject* parent, const std::string& alertCloseButtonClick,
                             const std::shared_ptr<DropData::DropInfo>& drop);
};

class UiUtility {
public:
    // The shared item utility, made on the first call.
    static ItemUtility& Item();
    static bool ItemExist() { return static_cast<bool>(item); }

private:
    static inline std::unique_ptr<ItemUtility> item;
};

} // namespace kingdom
