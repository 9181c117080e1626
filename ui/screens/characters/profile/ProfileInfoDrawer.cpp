// ProfileInfoDrawer: a person's labels from its profile, with the live record consulted only for what a living person has.
#include "ui/screens/characters/profile/ProfileInfoDrawer.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/family/BloodData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Turns a person's profile into label texts. Widget paths come in from the panel's fields, and
// Initialize looks each widget up again by path when it runs, so no widget pointer is kept between
// calls. Name, sex, birthday and relation come from the profile itself, while age, job and home
// also need the live record behind it, which may be null. Initialize writes to every label on each
// path through it, so one drawer can be handed person after person without old text staying
// behind.
void ProfileInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "SexLabel", sexLabelPath);
    engine::Fields::Read(fields, "BirthdayLabel", birthdayLabelPath);
    engine::Fields::Read(fields, "RelationLabel", relationLabelPath);
    engine::Fields::Read(fields, "AgeLabel", ageLabelPath);
    engine::Fields::Read(fields, "JobLabel", jobLabelPath);
    engine::Fields::Read(fields, "AddressLabel", addressLabelPath);
    engine::Fields::Read(fields, "AliveObject", aliveObjectPath);
}

engine::UILabel* ProfileInfoDrawer::label(const std::string& path) const
{
    // An empty path, a missing child and a child without a UILabel all end as null, which set()
    // then skips, so a layout may leave labels out.
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::GameObject* ProfileInfoDrawer::AliveObject() const
{
    return aliveObjectPath.empty() ? nullptr : GetGameObject().FindChild(aliveObjectPath);
}

void ProfileInfoDrawer::set(engine::UILabel* target, const std::optional<std::string>& text)
{
    if (target) {
        target->SetText(text.value_or(""));
    }
}

void ProfileInfoDrawer::Initialize(const std::shared_ptr<ProfileData>& profile)
{
    if (!profile) {
        // Hiding the object as well as emptying the labels keeps the previous person's living-only
        // part from staying on screen.
        for (engine::UILabel* l : {NameLabel(), SexLabel(), BirthdayLabel(), RelationLabel(), AgeLabel(), JobLabel(),
                                   AddressLabel()}) {
            set(l, "");
        }
        if (engine::GameObject* alive = AliveObject()) {
            alive->SetActive(false);
        }
        return;
    }
    set(NameLabel(), profile->FullName());
    // Adults get two texts joined, marital status then sex; a child gets one text and no marital
    // status.
    if (profile->IsAdult()) {
        set(SexLabel(), SystemTextExt::Text(profile->IsMarriaged() ? SystemText::Marriaged : SystemText::Unmarried) +
                            SystemTextExt::Text(profile->IsMale() ? SystemText::AdultMale : SystemText::AdultFemale));
    } else {
        set(SexLabel(), SystemTextExt::Text(profile->IsMale() ? SystemText::ChildMale : SystemText::ChildFemale));
    }
    set(BirthdayLabel(), profile->BirthDay() ? profile->BirthDay()->YearDayString() : std::nullopt);
    const HumanData* player = WorldData::PlayerData();
    set(RelationLabel(), BloodData::Label(BloodData::GetRelation(player ? player->Profile() : nullptr, profile)));

    const std::shared_ptr<HumanData> man = profile->LifeData();
    // A traveler gets an age here whatever IsLiving says of the record. A man of 30 fills the
    // format with "30" and his age level text. With neither a usable record nor a death day the
    // label is emptied.
    if (man && (man->IsTraveler() || man->IsLiving())) {
        set(AgeLabel(), StringExt::FormatText(SystemTextExt::Text(SystemText::AgeDetailsFormat),
                                              {std::to_string(man->Age()), man->AgeLevelText()}));
    } else if (profile->DeathDay()) {
        set(AgeLabel(), SystemTextExt::Text(SystemText::Deathday) + profile->DeathDay()->YearDayString().value_or(""));
    } else {
        set(AgeLabel(), "");
    }

    // Both are needed: man is dereferenced below, and a record may still exist after its profile
    // has died.
    const bool living = man && profile->IsLiving();
    if (living) {
        // A missing title and an empty one are treated alike, so a living person without a job
        // reads as the None text and not as a blank.
        const std::optional<std::string> job = man->JobTitleLabel();
        set(JobLabel(), job && !job->empty() ? job : SystemTextExt::Text(SystemText::None));
        set(AddressLabel(), AreaData::GetAreaName(man->HomeArea()));
    } else {
        set(JobLabel(), "");
        set(AddressLabel(), "");
    }
    if (engine::GameObject* alive = AliveObject()) {
        alive->SetActive(living);
    }
}

} // namespace kingdom
