// SimpleProfileDrawer: the small profile card of the field that slides in when the player taps a being, with buttons for the full profile and for talking.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "ui/framework/root/AbstractWidget.h"

namespace engine {
class GameObject;
class Tweener;
} // namespace engine

namespace kingdom {

class Animal;

class SimpleProfileDrawer : public AbstractWidget {
public:
    static constexpr float turnRate = 0.2f; // the share of the turn toward each other per frame

    std::string_view TypeName() const override { return "SimpleProfileDrawer"; }
    // Fields: {"HumanProfileInfo", "AnimalProfileInfo" (objects with an AnimalInfoDrawer),
    //          "DetailsButton", "TalkButton"}: paths from this object. The card's slide is the
    //          tween on this object.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // False for none or for the being already shown; the previous one walks on.
    bool Show(Animal* target);
    void Hide();
    Animal* Target() const { return target.Get(); }

    void CloseButtonClick();
    void DetailsButtonClick();
    void TalkButtonClick();

protected:
    void Update() override;

private:
    engine::GameObject* child(const std::string& path) const;
    engine::Tweener* tweenPosition() const;
    void release();

    std::string humanInfoPath, animalInfoPath, detailsButtonPath, talkButtonPath;
    engine::Ref<Animal> target;
};

} // namespace kingdom
