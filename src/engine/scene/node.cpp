// A node's life and its place in the tree. Placement is in node_placement.cpp, cloning in node_clone.cpp.

#include "engine/scene/node.h"

#include <algorithm>

#include "base/log.h"
#include "base/type_name.h"

namespace {

// State shared by the whole tree. Roots lists the parentless nodes that are not dormant.
// DestroyedNodes and RemovedComponents own what has left the tree until FreeDestroyed deletes it,
// so raw pointers in a snapshot stay valid while hooks run.
struct Scene {
    std::vector<Node*> Roots;
    std::vector<Node*> DestroyedNodes;
    std::vector<std::unique_ptr<Component>> RemovedComponents;
    std::vector<Component*> Snapshots;
    u64 Version = 0;
};

// Never destroyed: static objects may still hold nodes when the program ends.
Scene& TheScene() {
    static Scene& scene = *new Scene;
    return scene;
}

enum class Order { ParentsFirst, ChildrenFirst };

// For a node A with a child B, ParentsFirst lists the components of A and then those of B;
// ChildrenFirst lists B's before A's.
void Collect(const Node& node, Order order, std::vector<Component*>& components) {
    if (order == Order::ChildrenFirst)
        for (const Node* child : node.ChildSpan())
            Collect(*child, order, components);
    for (const auto& component : node.Components())
        components.push_back(component.get());
    if (order == Order::ParentsFirst)
        for (const Node* child : node.ChildSpan())
            Collect(*child, order, components);
}

// Hooks may change the tree in any way, so they are called from a snapshot. Nested calls stack theirs in one vector.
void ForEachComponent(const Node& node, Order order, void (Component::*step)()) {
    std::vector<Component*>& snapshots = TheScene().Snapshots;
    const size_t begin = snapshots.size();
    Collect(node, order, snapshots);
    // Goes by index, since a nested call may grow the vector and move its storage. The end is
    // fixed beforehand, so components added by a hook are not visited.
    for (size_t i = begin, end = snapshots.size(); i < end; ++i)
        (snapshots[i]->*step)();
    snapshots.resize(begin);
}

// Nodes may share a name, so every one that matches is tried.
Node* FindAmong(std::span<Node* const> nodes, std::string_view path) {
    // "a/b/c" splits into the name "a" and the rest "b/c". A trailing slash leaves an empty rest,
    // so "a/" finds the same node as "a".
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    for (Node* node : nodes)
        if (node->Name() == name)
            if (Node* found = rest.empty() ? node : FindAmong(node->ChildSpan(), rest))
                return found;
    return nullptr;
}

}  // namespace

// Attaches first, because the active flag depends on the parent's. No hook is due, as the node has
// no components yet.
Node::Node(std::string name, Node* parent, bool dormant) : m_Name(std::move(name)), m_Dormant(dormant) {
    AttachTo(parent);
    RefreshActiveFlags();
}

Node::~Node() {
    for (Node* child : m_Children)
        delete child;
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    return new Node(std::move(name), parent.Get(), parent && parent->m_Dormant);
}

void Node::Destroy() {
    if (m_Destroyed)
        return;
    // The marks come before any hook: a hook that calls Destroy again on a node in this tree
    // returns at once, and RefreshActive now sees the whole tree as hidden. Handles are emptied
    // only after the Finish calls, so those hooks can still use them.
    Visit([](Node& node) { node.m_Destroyed = true; });
    RefreshActive();
    ForEachComponent(*this, Order::ParentsFirst, &Component::Finish);
    // Once more, for whatever those hooks have added.
    ForEachComponent(*this, Order::ParentsFirst, &Component::Finish);
    Visit([](Node& node) {
        node.m_Destroyed = true;
        node.RetireRefs();
        for (const auto& component : node.m_Components)
            component->RetireRefs();
    });
    // Out of the siblings' list, the node is not deleted by its parent's destructor as well. The
    // nodes below it stay attached and are freed with it, so one entry is enough.
    Detach();
    TheScene().DestroyedNodes.push_back(this);
}

void Node::DestroyAfter(f32 seconds) {
    Routines::After(this, seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    for (Node* child : Children())
        child->Destroy();
}

void Node::ClearScene() {
    // Walks a copy, because Destroy erases from Roots. A root that a hook has destroyed meanwhile
    // is still in memory, and destroying it again does nothing.
    for (Node* root : std::vector(TheScene().Roots))
        if (!root->m_Persistent)
            root->Destroy();
}

void Node::FreeDestroyed() {
    // A destructor may destroy further nodes.
    Scene& scene = TheScene();
    // The size is read anew on each pass, as a destructor may append. Releasing the pointer first
    // leaves nothing for the vector to delete again.
    for (size_t i = 0; i < scene.RemovedComponents.size(); ++i)
        delete scene.RemovedComponents[i].release();
    scene.RemovedComponents.clear();
    for (size_t i = 0; i < scene.DestroyedNodes.size(); ++i)
        delete scene.DestroyedNodes[i];
    scene.DestroyedNodes.clear();
}

std::string Node::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void Node::SetActive(bool active) {
    if (active == m_Active)
        return;
    m_Active = active;
    RefreshActive();
}

// All flags below are settled before the first hook runs. Components learn of being shown from the
// leaves up, and of being hidden from the top down.
void Node::RefreshActive() {
    const bool before = m_ActiveInTree;
    RefreshActiveFlags();
    ++TheScene().Version;
    if (m_ActiveInTree != before)
        ForEachComponent(*this, m_ActiveInTree ? Order::ChildrenFirst : Order::ParentsFirst, &Component::RefreshShown);
}

// Stops where the flag does not change, since the children depend on nothing else above them. A
// node that is switched on below a hidden parent thus stays inactive in the tree.
void Node::RefreshActiveFlags() {
    const bool active = m_Active && !m_Dormant && !m_Destroyed && (!m_Parent || m_Parent->m_ActiveInTree);
    if (std::exchange(m_ActiveInTree, active) != active)
        for (Node* child : m_Children)
            child->RefreshActiveFlags();
}

void Node::Wake(Node* parent) {
    // Dormancy must end before AttachTo, or a parentless node would not be listed among the roots.
    // Create then runs over the whole tree before any component is told that it is shown.
    Visit([](Node& node) { node.m_Dormant = false; });
    AttachTo(parent);
    RefreshActiveFlags();
    ForEachComponent(*this, Order::ChildrenFirst, &Component::Create);
    ForEachComponent(*this, Order::ChildrenFirst, &Component::RefreshShown);
}

Layer Node::GetLayer() const {
    for (const Node* node = this; node; node = node->m_Parent)
        if (node->m_Layer != Layer::Inherit)
            return node->m_Layer;
    return Layer::World;
}

// The list that holds this node; null for a dormant node without a parent, which is in none.
std::vector<Node*>* Node::Siblings() const {
    if (m_Parent)
        return &m_Parent->m_Children;
    return m_Dormant ? nullptr : &TheScene().Roots;
}

// Leaves m_Parent as it was, which SetSiblingIndex relies on to put the node back into the same
// list.
void Node::Detach() {
    if (std::vector<Node*>* siblings = Siblings())
        std::erase(*siblings, this);
    ++TheScene().Version;
}

void Node::AttachTo(Node* parent) {
    m_Parent = parent;
    if (std::vector<Node*>* siblings = Siblings())
        siblings->push_back(this);
    ++TheScene().Version;
    MarkMoved();
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    if (m_Destroyed || parent.Get() == m_Parent)
        return;
    // Refuses a parent inside this node, which would close a loop, and a mix of dormant and live
    // nodes in one tree.
    if (parent && (parent->IsInside(*this) || parent->m_Dormant != m_Dormant)) {
        LogError("{} cannot become a child of {}", Path(), parent->Path());
        return;
    }
    // Read before the move, while the old parent still determines them. RefreshActive comes last,
    // so hooks see the final placement.
    const Vec3 position = WorldPosition();
    const Quat rotation = WorldRotation();
    const Vec3 scale = WorldScale();
    Detach();
    AttachTo(parent.Get());
    if (keep == Keep::World) {
        SetWorldPosition(position);
        SetWorldRotation(rotation);
        SetWorldScale(scale);
    }
    RefreshActive();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    const std::vector<Node*>* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>* siblings = Siblings();
    if (!siblings || m_Destroyed)
        return;
    // The index counts among the other siblings, so the node leaves first. In A, B, C, moving A to
    // 1 gives B, A, C; moving it to 9 is clamped to 2 and gives B, C, A.
    Detach();
    siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), this);
}

Ref<Node> Node::TryFind(std::string_view path) const {
    return path.empty() ? const_cast<Node*>(this) : FindAmong(m_Children, path);
}

Ref<Node> Node::Find(std::string_view path) const {
    const Ref<Node> found = TryFind(path);
    if (!found && !m_Destroyed)
        ContentError("{} has no child \"{}\"", Path(), path);
    return found;
}

Ref<Node> Node::TryChild(int index) const {
    return index >= 0 && index < ChildCount() ? m_Children[index] : nullptr;
}

Ref<Node> Node::Child(int index) const {
    const Ref<Node> found = TryChild(index);
    if (!found && !m_Destroyed)
        ContentError("{} has no child number {}", Path(), index);
    return found;
}

std::span<Node* const> Node::Roots() {
    return TheScene().Roots;
}

Ref<Node> Node::TryFindRoot(std::string_view path) {
    return FindAmong(Roots(), path);
}

Ref<Node> Node::FindRoot(std::string_view path) {
    const Ref<Node> found = TryFindRoot(path);
    if (!found)
        ContentError("The scene has no \"{}\"", path);
    return found;
}

u64 Node::TreeVersion() {
    return TheScene().Version;
}

// The component is owned and knows its node before any hook runs. On a destroyed node it is
// finished at once; on a dormant one its hooks wait for Wake.
void Node::Adopt(std::unique_ptr<Component> owned) {
    Component& component = *m_Components.emplace_back(std::move(owned));
    component.m_Node = this;
    ++TheScene().Version;
    if (m_Destroyed) {
        component.Finish();
        component.RetireRefs();
    } else if (!m_Dormant) {
        component.Create();
        component.RefreshShown();
    }
}

// The component must be one of this node's own, as the search result is used directly. It is
// parked, not deleted, so it may be discarded from within its own hook.
void Node::Discard(Component& component) {
    const auto owned = std::ranges::find(m_Components, &component, &std::unique_ptr<Component>::get);
    TheScene().RemovedComponents.push_back(std::move(*owned));
    m_Components.erase(owned);
    ++TheScene().Version;
}

void Node::ReportMissingComponent(const std::type_info& type) const {
    ContentError("{} has no {}", Path(), TypeName(type));
}
