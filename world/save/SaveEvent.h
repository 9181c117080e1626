// SaveEvent: one scripted event that is running now, kept so that it can be made again after an interruption.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kingdom {

class HumanData;

class SaveEvent {
public:
    SaveEvent(std::string name, const std::shared_ptr<HumanData>& owner1, const std::shared_ptr<HumanData>& owner2);

    // The event's template name.
    const std::string& Name() const { return evtName; }
    std::shared_ptr<HumanData> Owner1() const { return own1.lock(); }
    std::shared_ptr<HumanData> Owner2() const { return own2.lock(); }
    // The name equals this event's (ordinal).
    bool TestEvent(std::string_view name) const { return evtName == name; }
    // Makes the event again through the area controller (which records it again); false without
    // a controller or a template.
    bool Recover() const;

    // The name, then each owner's citizen id (0 for none).
    void Save5792() const;
    // Both owners looked up by id; 0 or an id that finds no citizen gives none.
    static std::shared_ptr<SaveEvent> Load5792();

private:
    std::string evtName;
    std::weak_ptr<HumanData> own1;
    std::weak_ptr<HumanData> own2;
};

} // namespace kingdom
