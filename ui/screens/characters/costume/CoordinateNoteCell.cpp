// CoordinateNoteCell: showing or hiding the row's parts by its outfit.
#include "ui/screens/characters/costume/CoordinateNoteCell.h"

#include "people/looks/CoordinateData.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

void CoordinateNoteCell::Set(const std::shared_ptr<CoordinateData>& value)
{
    data = value;
    for (engine::GameObject* c : GetGameObject().Children()) {
        c->SetActive(data != nullptr);
    }
}

} // namespace kingdom
