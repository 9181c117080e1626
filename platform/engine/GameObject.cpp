// Scene objects: hierarchy, activation, components, searches and messages.
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <functional>

#include "platform/engine/Debug.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace engine {

namespace {
// Calls take with each name between the slashes of a path, in order, skipping empty ones (as in
// "a//b"), until it returns false; false then.
template <class Take>
bool ForEachPart(std::string_view path, Take&& take)
{
    // For "a//b" the slash at 1 yields "a", the slash at 2 yields an empty part that is skipped,
    // and the end at 4 yields "b"; `start` then becomes 5, past the size, and the loop ends. A
    // path without names makes no calls and returns true.
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) {
            slash = path.size();
        }
        if (slash > start && !take(path.substr(start, slash - start))) {
            return false;
        }
        start = slash + 1;
    }
    return true;
}

// The parts are views into `path`, so they must not outlive the text behind it.
std::vector<std::string_view> SplitPath(std::string_view path)
{
    std::vector<std::string_view> parts;
    ForEachPart(path, [&](std::string_view part) {
        parts.push_back(part);
        return true;
    });
    return parts;
}

// Depth first, an object before its children. An inactive object ends the search of its whole
// subtree, since nothing below it can be active in the hierarchy.
GameObject* FindActiveByName(GameObject& o, std::string_view name)
{
    if (!o.ActiveInHierarchy()) {
        return nullptr;
    }
    if (o.Name() == name) {
        return &o;
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        if (GameObject* found = FindActiveByName(*o.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

void CollectWithTag(GameObject& o, std::string_view tag, std::vector<GameObject*>& out)
{
    if (!o.ActiveInHierarchy()) {
        return;
    }
    if (o.CompareTag(tag)) {
        out.push_back(&o);
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        CollectWithTag(*o.Child(i), tag, out);
    }
}
} // namespace

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject()
{
    // Children first, then components, so that no component outlives its object.
    children.clear();
    components.clear();
}

// Ownership goes to the parent's child list or to the active scene's roots, and the caller gets a
// plain pointer. Returns null when there is no current Runtime.
GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    Runtime* rt = Runtime::Current();
    if (!rt) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent) {
        raw->parent = parent;
        raw->scene = parent->scene;
        // A new object has activeSelf set, so its hierarchy flag is simply the parent's.
        raw->activeInHierarchy = parent->activeInHierarchy;
        parent->children.push_back(std::move(object));
    } else {
        raw->scene = &rt->ActiveScene();
        rt->ActiveScene().roots.push_back(std::move(object));
    }
    return raw;
}

void GameObject::RefreshActiveInHierarchy()
{
    // Relies on the parent's cached flag being right already, which is why the refresh runs from
    // the top down.
    const bool now = activeSelf && (!parent || parent->activeInHierarchy);
    if (now == activeInHierarchy) {
        return; // the descendants follow this object's flag, so they are right too
    }
    activeInHierarchy = now;
    for (auto& child : children) {
        child->RefreshActiveInHierarchy();
    }
}

void GameObject::SetActive(bool value)
{
    if (activeSelf == value) {
        return;
    }
    // Taken before the flag changes, to be compared with the state after the refresh.
    bool wasActive = ActiveInHierarchy();
    activeSelf = value;
    RefreshActiveInHierarchy();
    bool nowActive = ActiveInHierarchy();
    Runtime* rt = Runtime::Current();
    if (rt) {
        rt->HierarchyChanged();
    }
    // Under an inactive parent only activeSelf changes: the object was and stays inactive in the
    // hierarchy, so nothing is activated or deactivated. The runtime has still been told of the
    // change above.
    if (!rt || wasActive == nowActive) {
        return;
    }
    if (nowActive) {
        rt->ActivateTree(*this);
    } else {
        rt->DeactivateTree(*this);
    }
}

Scene* GameObject::GetScene() const { return scene; }

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays)
{
    if (newParent == parent) {
        return;
    }
    // The walk starts at the new parent itself, so making an object its own child is refused as
    // well. A cycle would leave the subtree owning itself and make walks up the parents endless.
    for (GameObject* p = newParent; p; p = p->parent) {
        if (p == this) {
            Debug::LogError("cannot make '" + name + "' a child of its own descendant");
            return;
        }
    }
    // The world pose is read while the old parent is still linked, and written back after the move
    // if it is to stay. Only position and rotation are restored, not scale.
    Vector3 worldPos = transform.Position();
    Quaternion worldRot = transform.Rotation();
    bool wasActive = ActiveInHierarchy();

    auto& from = parent ? parent->children : scene->roots;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
    if (it == from.end()) {
        return;
    }
    // Ownership must leave the slot before the erase; erasing a slot that still held the object
    // would destroy it in the middle of its own method.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent = newParent;
    // A detached object stays in the scene it was in; the active scene serves only when it has
    // none.
    Scene* target = newParent ? newParent->scene : (scene ? scene : &Runtime::Current()->ActiveScene());
    // The whole subtree changes scene, because each object keeps its own scene pointer.
    ForEachDescendant([&](GameObject& o) { o.scene = target; });
    (newParent ? newParent->children : target->roots).push_back(std::move(self));
    RefreshActiveInHierarchy();
    transform.Touch();

    if (worldPositionStays) {
        transform.SetPosition(worldPos);
        transform.SetRotation(worldRot);
    }
    bool nowActive = ActiveInHierarchy();
    Runtime* rt = Runtime::Current();
    if (rt) {
        rt->HierarchyChanged();
    }
    // This comes last, when links, scene pointers, flags and pose are settled, so code run by the
    // activation meets the object in its final place.
    if (rt && wasActive != nowActive) {
        nowActive ? rt->ActivateTree(*this) : rt->DeactivateTree(*this);
    }
}

std::vector<GameObject*> GameObject::Children() const
{
    std::vector<GameObject*> list;
    list.reserve(children.size());
    for (auto& c : children) {
        list.push_back(c.get());
    }
    return list;
}

GameObject* GameObject::Root()
{
    GameObject* o = this;
    while (o->parent) {
        o = o->parent;
    }
    return o;
}

// Each name is looked up among the direct children of the object reached so far, and the first
// match is taken without turning back. If two children are named "A" and only the second has a
// "B", "A/B" finds nothing.
GameObject* GameObject::FindChild(std::string_view path) const
{
    const GameObject* o = this;
    const bool found = ForEachPart(path, [&](std::string_view part) {
        const auto child = std::find_if(o->children.begin(), o->children.end(), [&](auto& c) { return c->name == part; });
        o = child == o->children.end() ? nullptr : child->get();
        return o != nullptr;
    });
    // A path without names leaves `o` at this object, which is no descendant, so the result is
    // null.
    return !found || o == this ? nullptr : const_cast<GameObject*>(o);
}

// Checks a child, then everything below it, before the next sibling. A deep match under the first
// child therefore wins over a direct second child of the same name.
GameObject* GameObject::FindChildByName(std::string_view childName) const
{
    for (auto& c : children) {
        if (c->name == childName) {
            return c.get();
        }
        if (GameObject* found = c->FindChildByName(childName)) {
            return found;
        }
    }
    return nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> component)
{
    if (!component) {
        return nullptr;
    }
    Component* raw = component.get();
    // The owner and class slot are set before the runtime hears of the component, so it never
    // receives a half-prepared one. typeid on the dereferenced pointer gives the actual class, not
    // Component.
    raw->owner = this;
    raw->classSlot = Component::SlotOfClass(typeid(*raw));
    components.push_back(std::move(component));
    if (Runtime* rt = Runtime::Current()) {
        rt->OnComponentAttached(*raw);
    }
    return raw;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const
{
    for (auto& c : components) {
        if (!c->IsDestroyRequested() && c->TypeName() == typeName) {
            return c.get();
        }
    }
    return nullptr;
}

bool GameObject::SendMessage(std::string_view methodName, const std::any& argument)
{
    bool handled = false;
    // A handler may add or remove components: walk a snapshot of live handles.
    std::vector<Ref<Component>> snapshot;
    for (auto& c : components) {
        snapshot.emplace_back(c.get());
    }
    for (auto& ref : snapshot) {
        if (Component* c = ref.Get(); c && !c->IsDestroyRequested()) {
            // The call stands before `|| handled` on purpose: the other way round,
            // short-circuiting would keep the message from the remaining components after the
            // first one that took it.
            handled = c->HandleMessage(methodName, argument) || handled;
        }
    }
    if (!handled) {
        Debug::LogWarning("'" + name + "' has no receiver for '" + std::string(methodName) + "'");
    }
    return handled;
}

// Passes a MessageProbe where a real message has its argument, and that is how HandleMessage can
// tell a question from a delivery. Components being destroyed do not count.
bool GameObject::Receives(std::string_view methodName) const
{
    const std::any probe = MessageProbe{};
    for (const auto& c : components) {
        if (!c->IsDestroyRequested() && c->HandleMessage(methodName, probe)) {
            return true;
        }
    }
    return false;
}

bool GameObject::BroadcastMessage(std::string_view methodName, const std::any& argument)
{
    // The receivers in the whole subtree are fixed before the first handler runs, so a handler may
    // reparent objects or add components without changing who is called. Inactive objects are
    // included.
    std::vector<Ref<Component>> snapshot;
    ForEachDescendant([&](GameObject& o) {
        for (auto& c : o.components) {
            snapshot.emplace_back(c.get());
        }
    });
    bool handled = false;
    for (auto& ref : snapshot) {
        if (Component* c = ref.Get(); c && !c->IsDestroyRequested()) {
            handled = c->HandleMessage(methodName, argument) || handled;
        }
    }
    if (!handled) {
        Debug::LogWarning("'" + name + "' has no receiver for '" + std::string(methodName) + "'");
    }
    return handled;
}

void GameObject::DontDestroyOnLoad()
{
    Runtime* rt = Runtime::Current();
    if (!rt) {
        return;
    }
    // Called on a child, this moves the whole tree from its root, not just the child.
    GameObject* root = Root();
    Scene& keep = rt->PersistentScene();
    if (root->scene == &keep) {
        return;
    }
    auto& from = root->scene->roots;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == root; });
    if (it == from.end()) {
        return;
    }
    // As in SetParent, ownership is taken out before the slot is erased, or the tree would be
    // destroyed.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    root->ForEachDescendant([&](GameObject& o) { o.scene = &keep; });
    keep.roots.push_back(std::move(owned));
    rt->HierarchyChanged();
}

Component* GameObject::FindFirstOfType(const std::type_info& type, bool (*matches)(const Component&),
                                       bool includeInactive)
{
    Runtime* rt = Runtime::Current();
    return rt ? rt->FindFirstOfType(type, matches, includeInactive) : nullptr;
}

std::vector<Component*> GameObject::FindAllOfType(const std::type_info& type, bool (*matches)(const Component&),
                                                  bool includeInactive)
{
    Runtime* rt = Runtime::Current();
    return rt ? rt->FindAllOfType(type, matches, includeInactive) : std::vector<Component*>{};
}

GameObject* GameObject::Find(std::string_view nameOrPath)
{
    // Read before splitting, which drops the leading slash: "/A" and "A" both split into the
    // single part "A".
    bool anchored = !nameOrPath.empty() && nameOrPath.front() == '/';
    auto parts = SplitPath(nameOrPath);
    if (parts.empty()) {
        return nullptr;
    }
    for (Scene* s : Scene::Loaded()) {
        for (GameObject* root : s->Roots()) {
            if (parts.size() == 1 && !anchored) {
                if (GameObject* found = FindActiveByName(*root, parts[0])) {
                    return found;
                }
                continue;
            }
            // A path: the first name is a root (anchored) or any active object.
            std::function<GameObject*(GameObject&)> tryFrom = [&](GameObject& start) -> GameObject* {
                // Tries the path with `start` as its first name. Below it the first child of each
                // name is followed without turning back. Inactive children may be stepped through,
                // because the test on the last object already covers its ancestors.
                if (start.Name() == parts[0] && start.ActiveInHierarchy()) {
                    GameObject* o = &start;
                    for (size_t i = 1; o && i < parts.size(); ++i) {
                        GameObject* next = nullptr;
                        for (size_t k = 0; k < o->ChildCount(); ++k) {
                            if (o->Child(k)->Name() == parts[i]) {
                                next = o->Child(k);
                                break;
                            }
                        }
                        o = next;
                    }
                    if (o && o->ActiveInHierarchy()) {
                        return o;
                    }
                }
                // An anchored path gets one try per root; any other path goes on to try each
                // descendant as its first name.
                if (anchored) {
                    return nullptr;
                }
                for (size_t k = 0; k < start.ChildCount(); ++k) {
                    if (GameObject* found = tryFrom(*start.Child(k))) {
                        return found;
                    }
                }
                return nullptr;
            };
            if (GameObject* found = tryFrom(*root)) {
                return found;
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    // Collects every match and takes the first, so a single lookup costs a walk of all active
    // objects in the loaded scenes.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> found;
    for (Scene* s : Scene::Loaded()) {
        for (GameObject* root : s->Roots()) {
            CollectWithTag(*root, tag, found);
        }
    }
    return found;
}

// Calls fn on this object first, then on the subtree of each child in order.
void GameObject::ForEachDescendant(const std::function<void(GameObject&)>& fn)
{
    fn(*this);
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->ForEachDescendant(fn);
    }
}

} // namespace engine
