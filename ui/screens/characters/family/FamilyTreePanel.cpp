// FamilyTreePanel: the header, the cells in table order with their colours and connecting lines, and the one member panel at a time; the root's opener.
#include "ui/screens/characters/family/FamilyTreePanel.h"

#include <vector>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/family/FamilyTreeButton.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Draws the family as a flat run of cells in one table, so the order in which the cells are made
// is the layout. Initialize sets the header, stores the central person and has the list rebuilt;
// createCellList then fills it with the parents, the sibling row and, right behind the central
// person, the children and the spouse. Each button made here gets this panel and calls back into
// OpenProfilePanel, which keeps one member panel at a time. That panel calls Initialize again to
// re-centre the same tree.
const engine::Color FamilyTreePanel::defaultColor = EngineUtility::MakeColor(223, 173, 88, 255);
const engine::Color FamilyTreePanel::centralColor = EngineUtility::MakeColor(237, 70, 54, 255);
const engine::Color FamilyTreePanel::childColor = EngineUtility::MakeColor(158, 198, 180, 255);
const engine::Color FamilyTreePanel::deadColor = EngineUtility::MakeColor(204, 196, 183, 255);

namespace {

// Id 0 stands for nobody and gives null without a lookup; the callers check for null before they
// draw anything.
std::shared_ptr<ProfileData> treeProfile(uint32_t id) { return id == 0 ? nullptr : WorldData::FindProfile(id); }

// Cells start with all their lines and lose the ones that would lead nowhere. A name this kind of
// cell does not have is passed over.
void removeTreeLine(engine::GameObject& cell, std::string_view name)
{
    if (engine::GameObject* line = cell.FindChildByName(name)) {
        engine::DestroyImmediate(line);
    }
}

} // namespace

void FamilyTreePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "Table", tablePath);
    std::vector<std::string> paths;
    engine::Fields::Read(fields, "CellTemplates", paths);
    // Stops at the shorter list: with three paths given, entry 3 (Parent) stays empty and
    // CellTemplate returns null for it; a fifth path is ignored.
    for (size_t i = 0; i < cellTemplatePaths.size() && i < paths.size(); ++i) {
        cellTemplatePaths[i] = paths[i];
    }
}

engine::GameObject* FamilyTreePanel::Table() const
{
    return tablePath.empty() ? nullptr : GetGameObject().FindChild(tablePath);
}

engine::GameObject* FamilyTreePanel::CellTemplate(cellType type) const
{
    // The enum value is the index, so the paths in the layout must come in the order Leader,
    // Child, Husband, Parent.
    const std::string& path = cellTemplatePaths[static_cast<size_t>(type)];
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

void FamilyTreePanel::Awake()
{
    AbstractListPanel::Awake();
    for (size_t i = 0; i < cellTypeCount; ++i) {
        if (engine::GameObject* cellTemplate = CellTemplate(static_cast<cellType>(i))) {
            // The templates are objects inside the panel and would otherwise show next to the
            // cells made from them.
            cellTemplate->SetActive(false);
        }
    }
}

void FamilyTreePanel::Initialize(const std::shared_ptr<ProfileData>& profile, CloseDelegate closeDelegate)
{
    std::optional<std::string> familyName;
    if (profile) {
        if (const std::shared_ptr<FamilyData> family = WorldData::FindFamily(profile->CurrentFamilyId())) {
            familyName = family->Name();
        }
    }
    addCommonParts(StringExt::FormatText(SystemTextExt::Text(SystemText::TitleFamilyTree),
                                         {profile ? std::optional<std::string>(profile->Name()) : std::nullopt,
                                          familyName}),
                   true, true);
    // Re-centring calls Initialize on a panel that is already set up, so the base set-up is
    // skipped then.
    if (!IsInitialize()) {
        initialize();
    }
    SetCloseDelegate(std::move(closeDelegate));
    centralProfile = profile;
    // Has to follow the assignment above, because createCellList reads centralProfile.
    RefleshCellList();
}

bool FamilyTreePanel::testViewFamily(const std::shared_ptr<ProfileData>& profile)
{
    if (!profile || profile->IsFetus()) {
        return false;
    }
    if (!profile->IsBaby()) {
        return true;
    }
    const std::shared_ptr<HumanData> life = profile->LifeData();
    // Without a live record the baby is shown; only a record that says hidden leaves it out.
    return !(life && life->IsHide());
}

bool FamilyTreePanel::OpenProfilePanel(const std::shared_ptr<ProfileData>& profile)
{
    if (engine::GameObject* open = profilePanel.Get()) {
        const auto* panel = open->GetComponent<AbstractPanel>();
        // The reference can still lead to a panel that is closed or about to be destroyed; such a
        // one does not block the next.
        if (!open->IsDestroyRequested() && panel && !panel->IsClosed()) {
            return false;
        }
    }
    AbstractRoot* root = Root();
    // Without a root the reference becomes null and the result is false, the same answer as for a
    // refused press.
    profilePanel = root ? root->AddFamilyTreeProfilePanel(profile, this) : nullptr;
    return profilePanel.Get() != nullptr;
}

void FamilyTreePanel::createCellList()
{
    if (!centralProfile) {
        return;
    }
    // Comes first so that the parents take the first cell of the table.
    createParentCell();

    std::vector<std::shared_ptr<ProfileData>> row;
    if (const std::optional<std::vector<uint32_t>> brothers = centralProfile->AllBrothers()) {
        for (uint32_t id : *brothers) {
            std::shared_ptr<ProfileData> brother = treeProfile(id);
            // The person the tree is drawn around always has its place in the row.
            if (brother == centralProfile || testViewFamily(brother)) {
                row.push_back(std::move(brother));
            }
        }
    }
    // A person without a list of brothers and sisters still gets a cell and stands alone in the
    // row.
    if (row.empty()) {
        row.push_back(centralProfile);
    }

    for (size_t i = 0; i < row.size(); ++i) {
        const std::shared_ptr<ProfileData>& person = row[i];
        std::vector<cellData> group{{person, cellType::Leader}};
        // Compares pointers, not ids. Only the central person brings a household; a brother's wife
        // and children are not drawn.
        if (person == centralProfile) {
            if (const std::optional<std::vector<uint32_t>> children = person->Children()) {
                for (uint32_t id : *children) {
                    if (std::shared_ptr<ProfileData> child = treeProfile(id); testViewFamily(child)) {
                        group.push_back({std::move(child), cellType::Child});
                    }
                }
            }
            // The spouse closes the group behind the children and only has to be found;
            // testViewFamily is not asked.
            if (std::shared_ptr<ProfileData> spouse = treeProfile(person->HusbandID())) {
                group.push_back({std::move(spouse), cellType::Husband});
            }
        }
        // Take Dan with son Sid and wife Meg, followed by his sister Amy. The flags (next in
        // family, next leader) are Dan true/true, Sid true/true, Meg false/true, Amy false/false.
        const bool isNextLeader = i + 1 < row.size();
        for (size_t j = 0; j < group.size(); ++j) {
            createCell(group[j].Profile, group[j].Type, j + 1 < group.size(), isNextLeader);
        }
    }
}

void FamilyTreePanel::createParentCell()
{
    const std::optional<std::vector<uint32_t>> parents = centralProfile->Parents();
    engine::GameObject* table = Table();
    // Without parents no cell is made, and the sibling row starts at index 0 instead of 1.
    if (!parents || !table) {
        return;
    }
    engine::GameObject* cell = AbstractListPanel::createCell(CellTemplate(cellType::Parent), table);
    if (!cell) {
        return;
    }
    for (uint32_t id : *parents) {
        const std::shared_ptr<ProfileData> parent = treeProfile(id);
        if (!parent) {
            continue;
        }
        // The sex picks the button, not the place in the list. A parent that is not found leaves
        // its button as the template has it.
        engine::GameObject* buttonObject =
            cell->FindChildByName(parent->Sex() == ProfileData::SexCode::Male ? "FatherButton" : "MotherButton");
        auto* button = buttonObject ? buttonObject->GetComponent<FamilyTreeButton>() : nullptr;
        if (button) {
            button->Initialize(this, parent, parent->IsLiving() ? defaultColor : deadColor);
        }
    }
}

engine::GameObject* FamilyTreePanel::createCell(const std::shared_ptr<ProfileData>& profile, cellType type,
                                                bool isNextFamily, bool isNextLeader)
{
    engine::GameObject* table = Table();
    engine::GameObject* cell = table ? AbstractListPanel::createCell(CellTemplate(type), table) : nullptr;
    if (!cell) {
        return nullptr;
    }
    engine::Color color = defaultColor;
    // Death is tested first and wins over every role, the central one included. Living brothers
    // and sisters match no branch and keep defaultColor.
    if (!profile->IsLiving()) {
        color = deadColor;
    } else if (type == cellType::Leader && profile == centralProfile) {
        color = centralColor;
    } else if (type == cellType::Child || type == cellType::Husband) {
        color = childColor;
    }
    if (auto* button = cell->GetComponentInChildren<FamilyTreeButton>(true)) {
        button->Initialize(this, profile, color);
    }
    // Only a Leader cell can lose this line: a spouse keeps it even without known parents.
    if (type == cellType::Leader && !profile->Parents()) {
        removeTreeLine(*cell, "ParentLines");
    }
    // The connection within a family is made of two pieces, which go together.
    if (!isNextFamily) {
        removeTreeLine(*cell, "NextFamilyLine");
        removeTreeLine(*cell, "NextFamilyLine2");
    }
    if (!isNextLeader) {
        removeTreeLine(*cell, "NextLeaderLine");
    }
    return cell;
}

engine::GameObject* AbstractRoot::AddFamilyTreePanel(const std::shared_ptr<ProfileData>& profile,
                                                     AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<FamilyTreePanel>("FamilyTreePanel", profile, std::move(closeDelegate));
}

} // namespace kingdom
