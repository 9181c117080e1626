// PanelOpeners: how the template checks open each template of the title and of the field, the way its opener opens it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace kingdom {
class AbstractRoot;
class HumanData;
} // namespace kingdom

namespace kingdom::testing {
class ServerGameFixture;
}

namespace kingdom::panel_templates_test {

// A template opened: the object whose tree is checked (null when the opener made nothing).
using Opener = std::function<engine::GameObject*(AbstractRoot& root, HumanData& player)>;
using TitleOpener = std::function<engine::GameObject*(AbstractRoot& root)>;

// Frames of the game that plays the tests' world, for openers that go through a flow; the check
// that opens the field's templates sets it.
std::function<void(int)>& RunFrames();

// By resource name ("Panel/ConfigPanel"): the templates of the title scene, opened there before the
// login.
const std::map<std::string, TitleOpener>& TitleOpeners();

// By resource name: the templates of the field, opened in the field of a new player; a template
// that shows other buttons in another state is named once more with "#" and the state.
const std::map<std::string, Opener>& FieldOpeners();

// Closes every panel above the bottom one, then frames until they are gone.
void CloseAbove(AbstractRoot& root, testing::ServerGameFixture& fixture);

// Plays the arrival road into the field of a new player and points RunFrames at the fixture's
// frames: the field's root, or null (the failure reported) when the field was not reached.
engine::Ref<AbstractRoot> EnterField(testing::ServerGameFixture& fixture);

} // namespace kingdom::panel_templates_test
