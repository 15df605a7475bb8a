/*
 * Brings the canvases up to date and lists their graphics in draw order. Update places root
 * canvases, steps fades, rebuilds queued layouts and then walks the hierarchies, filling entries_
 * with the matrix, clip, alpha and input flags of the graphics it finds. Canvases, fading graphics
 * and rectangles to lay out are queued as handles through AddCanvas, AddFade and
 * MarkLayoutForRebuild. Update runs from the player loop once Get has installed it and can also be
 * called directly.
 */
#include "engine/ui/detail/UISystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/InterfaceCast.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace engine::detail {

struct UIWalkAccess {
    static Matrix4x4& matrix(RectTransform& rt) { return rt.walkMatrix_; }
    static std::uint64_t& version(RectTransform& rt) { return rt.walkVersion_; }
};

namespace {

// parent * TRS for the affine matrices of UI placement (bottom row 0 0 0 1), spelled out: the
// general product is the walk's main cost.
Matrix4x4 ComposeAffine(const Matrix4x4& p, const Vector3& t, const Quaternion& q,
                        const Vector3& s) {
    const Matrix4x4 l = Matrix4x4::TRS(t, q, s);
    Matrix4x4 r;
    r.m00 = p.m00 * l.m00 + p.m01 * l.m10 + p.m02 * l.m20;
    r.m10 = p.m10 * l.m00 + p.m11 * l.m10 + p.m12 * l.m20;
    r.m20 = p.m20 * l.m00 + p.m21 * l.m10 + p.m22 * l.m20;
    r.m01 = p.m00 * l.m01 + p.m01 * l.m11 + p.m02 * l.m21;
    r.m11 = p.m10 * l.m01 + p.m11 * l.m11 + p.m12 * l.m21;
    r.m21 = p.m20 * l.m01 + p.m21 * l.m11 + p.m22 * l.m21;
    r.m02 = p.m00 * l.m02 + p.m01 * l.m12 + p.m02 * l.m22;
    r.m12 = p.m10 * l.m02 + p.m11 * l.m12 + p.m12 * l.m22;
    r.m22 = p.m20 * l.m02 + p.m21 * l.m12 + p.m22 * l.m22;
    r.m03 = p.m00 * l.m03 + p.m01 * l.m13 + p.m02 * l.m23 + p.m03;
    r.m13 = p.m10 * l.m03 + p.m11 * l.m13 + p.m12 * l.m23 + p.m13;
    r.m23 = p.m20 * l.m03 + p.m21 * l.m13 + p.m22 * l.m23 + p.m23;
    r.m33 = 1.0f;
    return r;
}

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& r) {
    if (!clip) return r;
    const float xMin = std::max(clip->xMin(), r.xMin());
    const float yMin = std::max(clip->yMin(), r.yMin());
    // The outer max keeps the width from going negative: for 0 to 100 against 150 to 200, xMin is
    // 150, the inner min gives 100 and xMax becomes 150, an empty rectangle rather than an
    // inverted one.
    const float xMax = std::max(xMin, std::min(clip->xMax(), r.xMax()));
    const float yMax = std::max(yMin, std::min(clip->yMax(), r.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// The screen-aligned bounds of a rectangle placed by a matrix.
Rect WorldBounds(const Rect& local, const Matrix4x4& m) {
    // A rotated rectangle yields its enclosing box: a 100 by 100 square turned 45 degrees comes
    // out about 141 wide and high, so a rotated mask clips to that box.
    const Vector3 corners[4] = {
        m.MultiplyPoint3x4(Vector3(local.xMin(), local.yMin(), 0.0f)),
        m.MultiplyPoint3x4(Vector3(local.xMin(), local.yMax(), 0.0f)),
        m.MultiplyPoint3x4(Vector3(local.xMax(), local.yMax(), 0.0f)),
        m.MultiplyPoint3x4(Vector3(local.xMax(), local.yMin(), 0.0f)),
    };
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Bits, since a class can be several kinds at once: a Text is also a Graphic and gets 16 + 32 =
// 48.
enum KindFlag : std::uint8_t {
    kCanvas = 1,
    kGroup = 2,
    kRectMask = 4,
    kMask = 8,
    kGraphic = 16,
    kText = 32,
};

// What a component class is to the walk, found once per class through the type registry so
// that the walk does no dynamic_cast (all of these are classes registered with their bases).
std::uint8_t KindOf(const Component* c) {
    // Few classes ever reach the walk: a flat list beats hashing here.
    struct Known {
        const TypeInfo* type;
        std::uint8_t kind;
    };
    static std::vector<Known> kinds;
    const TypeInfo* type = &c->GetType();
    for (const Known& k : kinds)
        if (k.type == type) return k.kind;
    // A class that is none of these is stored too, as 0, so it isn't tested again.
    std::uint8_t kind = 0;
    if (type->Is(TypeOf<Canvas>())) kind |= kCanvas;
    if (type->Is(TypeOf<CanvasGroup>())) kind |= kGroup;
    if (type->Is(TypeOf<RectMask2D>())) kind |= kRectMask;
    if (type->Is(TypeOf<Mask>())) kind |= kMask;
    if (type->Is(TypeOf<Graphic>())) kind |= kGraphic;
    if (type->Is(TypeOf<Text>())) kind |= kText;
    kinds.push_back({type, kind});
    return kind;
}

// What a node inherits from above. WalkNode takes it by value, so a change made for one subtree
// doesn't leak to its siblings. canvas is the nearest canvas, while sortRoot stays the one the
// walk began at.
struct WalkState {
    Canvas* canvas = nullptr;
    Canvas* sortRoot = nullptr;
    std::optional<Rect> clip;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

// Adds the graphics of one object and then of its children. The first pass over the components
// settles canvas, groups and masks, the second emits the graphics, so a group or mask listed after
// a graphic still counts for it.
void WalkNode(Transform* t, const Matrix4x4& parentMatrix, bool parentMoved, bool isRoot,
              WalkState state, std::vector<UIEntry>& out) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // A rectangle keeps the matrix of the last walk while no placement anywhere changed and
    // its parent's matrix stayed the same.
    Matrix4x4 m;
    // Stays true for a node without a RectTransform: it has nowhere to keep a matrix, so the nodes
    // below it are composed afresh.
    bool moved = true;
    auto* rt = InterfaceOf<RectTransform>(t);
    const std::uint64_t version = RectTransform::placementVersion();
    if (isRoot) {
        // The root can sit under transforms outside the walk, so its matrix comes from the
        // transform itself; comparing it with the stored one shows whether the nodes below may
        // keep theirs.
        m = t->localToWorldMatrix();
        moved = !rt || std::memcmp(&m, &UIWalkAccess::matrix(*rt), sizeof m) != 0 ||
                UIWalkAccess::version(*rt) != version;
    } else if (rt && !parentMoved && UIWalkAccess::version(*rt) == version) {
        m = UIWalkAccess::matrix(*rt);
        moved = false;
    } else {
        m = ComposeAffine(parentMatrix, t->localPosition(), t->localRotation(), t->localScale());
    }
    if (rt) {
        UIWalkAccess::matrix(*rt) = m;
        UIWalkAccess::version(*rt) = version;
    }
    std::optional<Rect> childClip;
    bool clips = false;
    Mask* mask = nullptr;
    const int count = go->componentCount();
    std::uint8_t kinds = 0;
    // The kinds of the first few components, kept for the graphics loop below.
    constexpr int kKept = 16;
    std::uint8_t kept[kKept];
    for (int i = 0; i < count; ++i) {
        Component* c = go->GetComponentAtIndex(i);
        if (i < kKept) kept[i] = 0;
        if (!c || !c->IsAlive()) continue;
        const std::uint8_t kind = KindOf(c);
        if (i < kKept) kept[i] = kind;
        kinds |= kind;
        if (kind & kCanvas) {
            auto* canvas = static_cast<Canvas*>(c);
            if (!canvas->isActiveAndEnabled()) continue;
            // Walk starts such a canvas as a root of its own; going on here would draw its subtree
            // twice.
            if (!isRoot && canvas->overrideSorting()) return; // drawn in its own place
            state.canvas = canvas;
        } else if (kind & kGroup) {
            auto* group = static_cast<CanvasGroup*>(c);
            if (!group->isActiveAndEnabled()) continue;
            // A group that ignores its parents replaces what was inherited; otherwise alphas
            // multiply, so 0.5 inside 0.5 gives 0.25, and one false flag above turns a flag off
            // for the subtree.
            if (group->ignoreParentGroups()) {
                state.alpha = group->alpha();
                state.blocksRaycasts = group->blocksRaycasts();
                state.interactable = group->interactable();
            } else {
                state.alpha *= group->alpha();
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
                state.interactable = state.interactable && group->interactable();
            }
        } else if (kind & (kRectMask | kMask)) {
            auto* behaviour = static_cast<UIBehaviour*>(c);
            if (!behaviour->isActiveAndEnabled()) continue;
            if (kind & kMask) {
                auto* stencil = static_cast<Mask*>(c);
                if (!stencil->MaskEnabled()) continue;
                mask = stencil;
            }
            if (rt) {
                // A second mask on the same object narrows the first one's clip. The result stays
                // out of state.clip for now, because the object's own graphics are clipped by the
                // masks above it and not by its own.
                childClip = Intersect(clips ? childClip : state.clip, WorldBounds(rt->rect(), m));
                clips = true;
            }
        }
    }
    if (kinds & kGraphic) {
        for (int i = 0; i < count; ++i) {
            Component* c = go->GetComponentAtIndex(i);
            // Kinds past the kept few are looked up again.
            const std::uint8_t kind = !c || !c->IsAlive() ? 0 : i < kKept ? kept[i] : KindOf(c);
            if (!(kind & kGraphic)) continue;
            auto* graphic = static_cast<Graphic*>(c);
            if (!graphic->isActiveAndEnabled() || graphic->canvasRenderer().cull()) continue;
            if (kind & kText) static_cast<Text*>(graphic)->CheckPixelScale(state.canvas);
            graphic->Rebuild();
            UIEntry& e = out.emplace_back();
            e.graphic = graphic;
            e.canvas = state.canvas;
            e.sortRoot = state.sortRoot;
            e.localToWorld = m;
            e.clip = state.clip;
            e.groupAlpha = state.alpha;
            e.blocksRaycasts = state.blocksRaycasts;
            e.interactable = state.interactable;
            // A mask that hides its own graphic still gets an entry, and so a depth; Collect
            // leaves it out of the drawing.
            e.visible = !(mask && mask->graphic() == graphic && !mask->showMaskGraphic());
        }
    }
    if (clips) state.clip = childClip;
    for (int i = 0; i < t->childCount(); ++i)
        WalkNode(t->GetChild(i), m, moved, false, state, out);
}

// Hierarchy position for sorting ties: scene, then sibling indices from the root down.
std::vector<int> HierarchyPath(const Transform* t) {
    std::vector<int> path;
    const int scene = t->gameObject()->scene().handle();
    for (; t; t = t->parent())
        path.push_back(t->GetSiblingIndex());
    path.push_back(scene);
    // Root first, so comparing paths follows hierarchy order: the third child of the second root
    // in scene 0 gives 0, 1, 2, and a parent's path is a prefix of its child's and sorts before
    // it.
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

UISystem& UISystem::Get() {
    static UISystem system;
    static bool subscribed = false;
    if (!subscribed) {
        subscribed = true;
        // Reset clears installed_, so the next Get after the engine starts again adds Update to
        // the player loop once more.
        Engine::initialized().Subscribe([] { system.Reset(); });
    }
    if (!system.installed_ && Engine::IsInitialized()) {
        system.installed_ = true;
        // Layout and meshes settle after the game's LateUpdate and tweens, before drawing.
        Engine::AddToPlayerLoop(PlayerLoopPhase::AfterLateUpdate, [] { system.Update(); });
    }
    return system;
}

void UISystem::Reset() {
    canvases_.clear();
    fades_.clear();
    layoutQueue_.clear();
    entries_.clear();
    installed_ = false;
    lastFadeFrame = -1;
}

void UISystem::AddCanvas(Canvas* canvas) {
    // No check for duplicates as in AddFade: a canvas listed twice would be walked and drawn
    // twice, so it must be removed before it is added again.
    canvases_.emplace_back(canvas);
}

void UISystem::RemoveCanvas(Canvas* canvas) {
    std::erase(canvases_, Handle<Canvas>(canvas));
}

void UISystem::AddFade(Graphic* graphic) {
    Handle<Graphic> h(graphic);
    if (std::find(fades_.begin(), fades_.end(), h) == fades_.end()) fades_.push_back(h);
}

void UISystem::MarkLayoutForRebuild(RectTransform* rect) {
    Handle<RectTransform> h(rect);
    if (std::find(layoutQueue_.begin(), layoutQueue_.end(), h) == layoutQueue_.end())
        layoutQueue_.push_back(h);
}

void UISystem::Update() {
    if (updating_) return; // a handler inside the update asked for another
    updating_ = true;
    try {
        // Walk comes last because it reads the rectangles and matrices that placement and layout
        // may just have changed.
        PlaceCanvases();
        StepFades();
        RebuildLayouts();
        Walk();
    } catch (...) {
        // Left set, the flag would make later updates return at once.
        updating_ = false;
        throw;
    }
    updating_ = false;
}

void UISystem::PlaceCanvases() {
    std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h; });
    // A scaler may add or remove canvases, so the loop runs over a copy and tests h again after
    // the scaler.
    const std::vector<Handle<Canvas>> snapshot = canvases_;
    for (const Handle<Canvas>& h : snapshot) {
        Canvas* canvas = h.Get();
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        if (auto* scaler = canvas->GetComponent<CanvasScaler>();
            scaler && scaler->isActiveAndEnabled())
            scaler->Handle();
        if (h) canvas->UpdateRootPlacement();
    }
}

void UISystem::StepFades() {
    const int frame = Time::frameCount();
    // Update can run more than once in a frame, from the player loop and from Collect, but a fade
    // must advance once.
    if (frame == lastFadeFrame) return;
    lastFadeFrame = frame;
    const float unscaled = Time::unscaledDeltaTime();
    const float scaled = Time::deltaTime();
    std::erase_if(fades_, [&](const Handle<Graphic>& h) {
        Graphic* g = h.Get();
        if (!g) return true;
        return !g->StepCrossFade(unscaled, scaled);
    });
}

void UISystem::RebuildLayouts() {
    if (layoutQueue_.empty()) return;
    std::vector<Handle<RectTransform>> queue;
    // Requests made during the rebuild land in the emptied member queue and wait for the next
    // Update.
    queue.swap(layoutQueue_);
    LayoutRebuilder::RebuildQueued(queue);
}

void UISystem::Walk() {
    struct Root {
        Canvas* canvas;
        int layer;
        int order;
        std::vector<int> path;
    };
    std::vector<Root> roots;
    for (const Handle<Canvas>& h : canvases_) {
        Canvas* c = h.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        c->renderOrder_ = -1;
        if (!c->isRootCanvas() && !c->overrideSorting()) continue;
        roots.push_back({c, c->effectiveSortingLayerValue(), c->effectiveSortingOrder(),
                         HierarchyPath(c->transform())});
    }
    // Layer outranks order: layer 0 with order 5 draws before layer 1 with order 0. The path
    // settles ties.
    std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.path < b.path;
    });
    entries_.clear();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        roots[i].canvas->renderOrder_ = static_cast<int>(i);
        // clip starts empty, so masks above a nested root canvas don't cut it, while the groups
        // above it are gathered below.
        WalkState state;
        state.canvas = roots[i].canvas;
        state.sortRoot = roots[i].canvas;
        // Canvas groups above a nested canvas still apply to it.
        for (Transform* p = roots[i].canvas->transform()->parent(); p; p = p->parent()) {
            if (auto* group = p->gameObject()->GetComponent<CanvasGroup>();
                group && group->isActiveAndEnabled()) {
                state.alpha *= group->alpha();
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
                state.interactable = state.interactable && group->interactable();
                // Tested after the group is applied: its own alpha counts, those further up don't.
                if (group->ignoreParentGroups()) break;
            }
        }
        WalkNode(roots[i].canvas->transform(), Matrix4x4::identity, true, true, state, entries_);
    }
    // Depth is the place in the whole list across canvases, so a higher number draws later.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i].graphic->depth_ = static_cast<int>(i);
}

} // namespace engine::detail
