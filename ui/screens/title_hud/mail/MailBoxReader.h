// MailBoxReader: the gift box's loader: asks the server for the mail list and hands over the first mails of the box.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class MailData;

// Idle, requested (UnreadMailLoad) or loading (the routine runs). The load starts in the frame
// step while the object is active; disabling stops it.
class MailBoxReader : public engine::Component {
public:
    using Mails = std::vector<std::shared_ptr<MailData>>;

    std::string_view TypeName() const override { return "MailBoxReader"; }

    // The reader on the object, added when it has none; null without an object.
    static MailBoxReader* Create(engine::GameObject* gobj);

    // Requests a load; false (the earlier callback kept) when one is requested already.
    bool UnreadMailLoad(std::function<void()> callback);
    bool IsLoading() const { return loading; }
    bool IsRequested() const { return mUpdate; }
    // The mails of the last finished load; null while a load runs.
    const std::shared_ptr<Mails>& UnreadMailList() const { return unreadMailList; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine load();

    bool mUpdate = false;
    bool loading = false;
    engine::RoutineId mLoadingCoroutine{};
    std::function<void()> callback;
    std::shared_ptr<Mails> unreadMailList = std::make_shared<Mails>();
};

} // namespace kingdom
