// AnimalInfoDrawer: the labels of one creature, each from its own source, in the layout's formats.
#include "ui/screens/characters/models/AnimalInfoDrawer.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "core/util/StringExt.h"
#include "economy/FarmData.h"
#include "master/MasterCrop.h"
#include "people/being/AnimalData.h"
#include "people/family/BloodData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractWidget.h"
#include "ui/screens/characters/profile/CharacterMarkerIcon.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Fills the text rows of one creature from its data and passes the creature on to a marker icon.
// ReadFields stores label paths and format names, and Initialize then works through the rows,
// choosing each text by whether there is a citizen, another creature or nothing. Rows the layout
// does not bind are skipped quietly, so one drawer serves layouts with different rows. Texts are
// computed only in Initialize, so a change in the creature's data needs another call to show.
constexpr std::string_view labelNames[] = {
#define KINGDOM_ANIMAL_INFO_LABEL_NAME(name) #name,
    KINGDOM_ANIMAL_INFO_LABELS(KINGDOM_ANIMAL_INFO_LABEL_NAME)
#undef KINGDOM_ANIMAL_INFO_LABEL_NAME
};
// These names and the enums in the header expand from the same lists, so entry i belongs to enum
// value i. A row or format added to the list reaches the enum, the array size and the field name
// together.
constexpr std::string_view formatNames[] = {
#define KINGDOM_ANIMAL_INFO_FORMAT_NAME(name) #name,
    KINGDOM_ANIMAL_INFO_FORMATS(KINGDOM_ANIMAL_INFO_FORMAT_NAME)
#undef KINGDOM_ANIMAL_INFO_FORMAT_NAME
};

std::string number(int32_t value) { return std::to_string(value); }

} // namespace

// Only strings are stored here. Objects are searched and formats resolved when the labels are
// filled, so the children need not exist yet.
void AnimalInfoDrawer::ReadFields(const nlohmann::ordered_json& fields)
{
    for (size_t i = 0; i < labelPaths.size(); ++i) {
        engine::Fields::Read(fields, labelNames[i], labelPaths[i]);
    }
    for (size_t i = 0; i < formats.size(); ++i) {
        engine::Fields::Read(fields, formatNames[i], formats[i]);
    }
    engine::Fields::Read(fields, "MarkerIcon", markerIconPath);
}

// Searches the system text entries by name on each call. An empty name means the bare value, so
// "{0}" turns 12 into "12". A name that matches no entry gives an empty format, and the value is
// then not shown.
std::string AnimalInfoDrawer::parseFormat(const std::string& systemText)
{
    if (systemText.empty()) {
        return "{0}";
    }
    for (const EnumItem& item : EnumUtility::Items<SystemText>()) {
        if (item.name == systemText) {
            return SystemTextExt::Text(static_cast<SystemText>(item.value));
        }
    }
    return std::string();
}

// Gives null for a row without a path, for a path that leads to no child and for a child without a
// label component. The result is not kept, so each call searches again.
engine::UILabel* AnimalInfoDrawer::label(Label which) const
{
    const std::string& path = labelPaths[static_cast<size_t>(which)];
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// A missing value is put in as an empty string, so the fixed text of the format still appears.
std::string AnimalInfoDrawer::format(Format which, const std::optional<std::string>& value) const
{
    return StringExt::FormatText(parseFormat(formats[static_cast<size_t>(which)]), {value.value_or("")});
}

void AnimalInfoDrawer::set(Label which, const std::optional<std::string>& value) const
{
    if (engine::UILabel* l = label(which)) {
        l->SetText(value.value_or(""));
    }
}

// Accepts null, which empties the rows except the job. The pointer is kept for Data() and not
// owned, so the creature must outlive its use there.
void AnimalInfoDrawer::Initialize(AnimalData* ad)
{
    data = ad;
    // Set only when the creature is a citizen. The rows below use man for citizen data and ad for
    // what other creatures have too.
    const HumanData* man = ad ? ad->GetHuman() : nullptr;
    const std::string none = SystemTextExt::Text(SystemText::None);
    // Citizen-only rows: empty for any other creature and without one.
    const auto citizen = [&](Label which, auto&& make) { set(which, man ? std::optional<std::string>(make()) : ""); };

    set(Label::NameLabel, man ? man->AutoNameLong() : ad ? ad->Name() : std::nullopt);
    set(Label::AgilityLabel, ad ? format(Format::AgilityFormat, number(ad->AgilityNow())) : "");
    set(Label::StrengthLabel, ad ? format(Format::StrengthFormat, number(ad->StrengthNow())) : "");
    set(Label::SpiritLabel, ad ? format(Format::SpiritFormat, number(ad->SpiritNow())) : "");
    set(Label::TotalValue3SLabel, ad ? format(Format::TotalValue3SFormat, number(ad->TotalValue3S())) : "");
    // A citizen without a job title gets the None text inside the job format, while another
    // creature shows its own profile text unformatted. With no creature neither branch runs and
    // the label keeps its earlier text.
    if (man) {
        const std::optional<std::string> job = man->JobTitleLabel();
        set(Label::JobLabel, format(Format::JobFormat, job && !job->empty() ? *job : none));
    } else if (ad) {
        set(Label::JobLabel, ad->EasyProfileJob());
    }
    // The label itself is needed here, because the line breaking helper takes it along with the
    // text; set() would not give access to it.
    if (engine::UILabel* help = label(Label::HelpLabel)) {
        const std::optional<std::string> source = ad ? ad->EasyProfileHelp() : std::nullopt;
        help->SetText(AbstractWidget::GetKinsokuText(help, source).value_or(""));
    }
    set(Label::SexLabel, man  ? format(Format::SexFormat, SystemTextExt::Text(man->IsMale() ? SystemText::Male : SystemText::Female))
                         : ad ? format(Format::SexFormat, "")
                              : "");
    // The first matching case wins: adult citizen, child citizen, steward, then Unknown. For an
    // adult the marital word and the sex word are joined first and go into the format as one
    // value.
    if (ad) {
        std::string details;
        if (man && man->IsAdult()) {
            details = SystemTextExt::Text(man->IsMarriaged() ? SystemText::Marriaged : SystemText::Unmarried) +
                      SystemTextExt::Text(man->IsMale() ? SystemText::AdultMale : SystemText::AdultFemale);
        } else if (man && man->IsChild()) {
            details = SystemTextExt::Text(man->IsMale() ? SystemText::ChildMale : SystemText::ChildFemale);
        } else if (ad->IsSteward()) {
            details = SystemTextExt::Text(SystemText::AdultFemale);
        } else {
            details = SystemTextExt::Text(SystemText::Unknown);
        }
        set(Label::SexDetailsLabel, format(Format::SexFormat, details));
    } else {
        set(Label::SexDetailsLabel, "");
    }
    // A traveler counts as alive even when IsLiving is false. For the rest both age rows switch to
    // the death age text, and the details row drops the age level.
    const bool alive = man && (man->IsLiving() || man->IsTraveler());
    if (man) {
        const SystemText ageText = alive ? SystemText::AgeFormat : SystemText::DeathAgeFormat;
        set(Label::AgeLabel, format(Format::AgePrefixFormat, StringExt::FormatText(SystemTextExt::Text(ageText), {number(man->Age())})));
        set(Label::AgeDetailsLabel,
            format(Format::AgePrefixFormat,
                   alive ? StringExt::FormatText(SystemTextExt::Text(SystemText::AgeDetailsFormat), {number(man->Age()), man->AgeLevelText()})
                         : StringExt::FormatText(SystemTextExt::Text(SystemText::DeathAgeFormat), {number(man->Age())})));
    } else {
        set(Label::AgeLabel, ad ? format(Format::AgePrefixFormat, "") : "");
        set(Label::AgeDetailsLabel, ad ? format(Format::AgePrefixFormat, SystemTextExt::Text(SystemText::Unknown)) : "");
    }
    // The citizen helper calls its function only when man is set, so these functions may use man
    // without a check. For other creatures the row is emptied.
    citizen(Label::BirthdayLabel, [&] {
        const std::shared_ptr<GameDate> birth = man->BirthDay();
        // A citizen without a birthday still gets the birthday text, with nothing filled in.
        return StringExt::FormatText(SystemTextExt::Text(SystemText::BirthdayFormat), {birth ? birth->YearDayString() : std::nullopt});
    });
    // For a citizen the relation is worked out from the player's profile to this one, and it is
    // empty without a player. A steward is an acquaintance, an Imu is a pet only if the player
    // owns it, and another creature is Unknown.
    if (man) {
        const HumanData* player = WorldData::PlayerData();
        set(Label::RelationLabel,
            player ? BloodData::Label(BloodData::GetRelation(player->Profile(), man->Profile())) : std::nullopt);
    } else if (ad && ad->IsSteward()) {
        set(Label::RelationLabel, SystemTextExt::Text(SystemText::Acquaintance));
    } else if (ad && ad->GetImu() && ad->GetImu()->IsOwner(WorldData::PlayerData())) {
        set(Label::RelationLabel, SystemTextExt::Text(SystemText::Pet));
    } else {
        set(Label::RelationLabel, ad ? SystemTextExt::Text(SystemText::Unknown) : "");
    }
    citizen(Label::PersonalityLabel, [&] { return format(Format::PersonalityFormat, man->PersonalityLabel()); });
    citizen(Label::JobOldLabel, [&] {
        const std::optional<std::string> old = man->JobTitleOldLabel();
        return old && !old->empty() ? *old : none;
    });
    const bool adult = man && man->IsAdult();
    // Adult is tested first and excludes child, so the title and both point rows agree on job
    // points or school points. A citizen who is neither gets three empty rows.
    const bool child = man && !adult && man->IsChild();
    set(Label::JobOrSchoolPointTitleLabel, adult ? SystemTextExt::Text(SystemText::JobPoint) : child ? SystemTextExt::Text(SystemText::SchoolPoint) : "");
    set(Label::JobOrSchoolPointLocalLabel,
        adult   ? format(Format::JobOrSchoolPointLocalFormat, number(man->JobPointLocal()))
        : child ? format(Format::JobOrSchoolPointLocalFormat, number(man->SchoolPointLocal()))
                : "");
    set(Label::JobOrSchoolPointTotalLabel,
        adult   ? format(Format::JobOrSchoolPointTotalFormat, number(man->JobPointTotal()))
        : child ? format(Format::JobOrSchoolPointTotalFormat, number(man->SchoolPointTotal()))
                : "");
    citizen(Label::ExplorePointLocalLabel,
            [&] { return format(Format::ExplorePointLocalFormat, number(man->ExplorePointLocal())); });
    citizen(Label::ExplorePointTotalLabel,
            [&] { return format(Format::ExplorePointTotalFormat, number(man->ExplorePointTotal())); });
    citizen(Label::AddressLabel, [&] { return AreaData::GetAreaName(man->HomeArea()).value_or(""); });
    citizen(Label::MyFarmLabel, [&] {
        const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas();
        // Without farm data the area is unknown, so the test below ends in the None text before
        // farms is used again.
        const AreaName area = farms ? farms->Find(man, GardenType::Wheat) : AreaName::unknown;
        if (!farms || !AreaNameExt::IsEnable(area)) {
            return none;
        }
        // The farm is found by citizen but its plate by family id, within the area just found. A
        // missing plate or a plate without an address also reads None.
        const std::optional<FarmData::FarmPlate> plate = farms->GetFarmPlateFromFamilyId(area, man->FamilyId());
        const std::optional<std::string> address = plate ? plate->Address() : std::nullopt;
        return address.value_or(none);
    });
    // Money gets thousands separators, 12345 becoming 12,345, unlike the plain numbers of the
    // other rows.
    citizen(Label::MoneyLabel, [&] { return format(Format::MoneyFormat, EngineUtility::CommaNumber3(man->Money())); });
    citizen(Label::BrokenHeartLabel, [&] { return format(Format::BrokenHeartFormat, number(man->CountBrokenHeart())); });

    if (engine::GameObject* marker = markerIconPath.empty() ? nullptr : GetGameObject().FindChild(markerIconPath)) {
        if (CharacterMarkerIcon* icon = marker->GetComponent<CharacterMarkerIcon>()) {
            // The icon gets the creature even when it is null, so it does not stay bound to the
            // previous one.
            icon->Initialize(ad);
        }
    }
}

} // namespace kingdom
