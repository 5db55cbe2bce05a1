/*
 * Keeps the registered canvases and controls, and turns the canvases into a draw list. Walk is the
 * base: it sorts the canvases back to front, then goes down each object tree, carrying alpha,
 * interaction flags and clip from parent to child. FillDrawList runs such a walk and hands the
 * list to each visible graphic to fill, while UiRaycaster uses the same walk to find what a tap
 * hits. Registered objects are held through Ref; dead entries are skipped on reading and swept out
 * at the next add or remove on the same list.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TouchPad.h"

namespace engine {

namespace {

// Returns a fresh vector of the targets still alive, so a caller can add or remove entries while
// looping over it.
template <typename T>
std::vector<T*> Live(const std::vector<Ref<T>>& refs) {
    std::vector<T*> live;
    for (const auto& ref : refs) {
        if (T* target = ref.Get())
            live.push_back(target);
    }
    return live;
}

// Adding calls this first, so an object is listed once at most and moves to the end when added
// again.
template <typename T>
void Forget(std::vector<Ref<T>>& refs, T& target) {
    std::erase_if(refs, [&](const Ref<T>& ref) { return ref.Get() == &target || !ref; });
}

// Load order of the canvas's scene; the persistent scene comes after every loaded one.
int SceneOrder(const Canvas& canvas) {
    // With two scenes loaded they rank 0 and 1, the persistent scene 2, and a canvas in neither
    // kind 3, which draws last at equal sort order.
    SceneManager& scenes = Runtime::Current().scenes();
    const Scene* own = canvas.gameObject().scene();
    const int loaded = scenes.sceneCount();
    for (int index = 0; index < loaded; ++index) {
        if (scenes.GetSceneAt(index) == own)
            return index;
    }
    return own == &scenes.persistentScene() ? loaded : loaded + 1;
}

void WalkObject(GameObject& object, UiNode node, const std::function<void(const UiNode&)>& visit) {
    object.ForEachComponent<const CanvasGroup>([&](const CanvasGroup& group) {
        if (!group.enabled())
            return;
        node.alpha *= group.alpha;
        node.interactable = node.interactable && group.interactable;
        node.blocksRaycasts = node.blocksRaycasts && group.blocksRaycasts;
    });
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
        if (const auto* rect = object.GetComponent<RectTransform>())
            node.clip = node.clip.Intersect(rect->screenRect());
    }
    // The parent is visited before its children, which puts them on top of it both in drawing and
    // in taps.
    visit(node);
    for (GameObject* child : object.children()) {
        if (child->activeSelf())
            WalkObject(
                *child,
                UiNode{*child, node.alpha, node.interactable, node.blocksRaycasts, node.clip},
                visit);
    }
}

}  // namespace

UiSystem& UiSystem::Current() {
    return Runtime::Current().GetOrAddSystem<UiSystem>();
}

std::uint64_t UiSystem::AddCanvas(Canvas& canvas) {
    // A canvas added again loses its old place and gets a higher order number, so it draws after
    // its equals.
    RemoveCanvas(canvas);
    canvases_.push_back({&canvas, nextOrder_});
    return nextOrder_++;
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const CanvasEntry& entry) {
        return entry.canvas.Get() == &canvas || !entry.canvas;
    });
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> sorted;
    SortCanvasesInto(sorted);
    return sorted;
}

void UiSystem::SortCanvasesInto(std::vector<Canvas*>& sorted) const {
    keyedScratch_.clear();
    for (const auto& entry : canvases_) {
        Canvas* canvas = entry.canvas.Get();
        if (canvas && canvas->isActiveAndEnabled())
            keyedScratch_.push_back({canvas, canvas->sortOrder, SceneOrder(*canvas), entry.order});
    }
    // Order numbers are unique among entries, so no two keys are equal and the unstable sort still
    // gives the same result each frame.
    std::sort(keyedScratch_.begin(), keyedScratch_.end(),
              [](const KeyedCanvas& a, const KeyedCanvas& b) {
                  return std::tie(a.sortOrder, a.scene, a.order) <
                         std::tie(b.sortOrder, b.scene, b.order);
              });
    sorted.clear();
    for (const auto& entry : keyedScratch_)
        sorted.push_back(entry.canvas);
}

void UiSystem::Walk(const std::function<void(const UiNode&)>& visit) const {
    // A visit that walks again (none does today) gets a list of its own.
    std::vector<Canvas*> nested;
    // The outer loop is still iterating over walkScratch_ while visits run, so a nested walk must
    // not refill it. Sharing keyedScratch_ is fine, because it is finished with before the first
    // visit.
    std::vector<Canvas*>& sorted = walking_ ? nested : walkScratch_;
    const bool outermost = !walking_;
    walking_ = true;
    SortCanvasesInto(sorted);
    for (Canvas* canvas : sorted) {
        GameObject& root = canvas->gameObject();
        WalkObject(root, UiNode{root, 1.0f, true, true, canvas->screenRect()}, visit);
    }
    if (outermost)
        walking_ = false;
}

void UiSystem::AddSelectable(Selectable& selectable) {
    Forget(selectables_, selectable);
    selectables_.push_back(&selectable);
}

void UiSystem::RemoveSelectable(Selectable& selectable) {
    Forget(selectables_, selectable);
}

std::vector<Selectable*> UiSystem::selectables() const {
    return Live(selectables_);
}

void UiSystem::AddTouchPad(TouchPad& pad) {
    Forget(touchPads_, pad);
    touchPads_.push_back(&pad);
}

void UiSystem::RemoveTouchPad(TouchPad& pad) {
    Forget(touchPads_, pad);
}

std::vector<TouchPad*> UiSystem::touchPads() const {
    return Live(touchPads_);
}

void UiSystem::AddFrame(const UiRect& rect, float width, const glm::vec4& color,
                        const UiRect& clip) {
    // The frame lies outside the rectangle, and its bars meet without overlapping, so a
    // translucent colour is not blended twice at the corners. For a rectangle from (10, 10) to
    // (110, 60) and width 2, the bottom bar spans (8, 8) to (112, 10) and the left one (8, 10) to
    // (10, 60).
    const glm::vec2 lo = rect.min - glm::vec2(width);
    const glm::vec2 hi = rect.max + glm::vec2(width);
    const auto bar = [&](glm::vec2 from, glm::vec2 to) {
        const UiVertex corners[4] = {{from, {0, 0}, color},
                                     {{from.x, to.y}, {0, 0}, color},
                                     {to, {0, 0}, color},
                                     {{to.x, from.y}, {0, 0}, color}};
        drawList_.AddQuad(corners, nullptr, clip, false);
    };
    bar(lo, {hi.x, rect.min.y});                        // bottom
    bar({lo.x, rect.max.y}, hi);                        // top
    bar({lo.x, rect.min.y}, {rect.min.x, rect.max.y});  // left
    bar({rect.max.x, rect.min.y}, {hi.x, rect.max.y});  // right
}

const UiDrawList& UiSystem::BuildDrawList() {
    const std::uint64_t clearsBefore = Font::atlasClears();
    FillDrawList();
    // A font atlas cleared half-way leaves the text laid before it pointing at stale pixels;
    // the second pass finds this frame's glyphs already rendered.
    if (Font::atlasClears() != clearsBefore)
        FillDrawList();
    return drawList_;
}

void UiSystem::FillDrawList() {
    drawList_.Clear();
    drawList_.screenSize = {Application::screenWidth(), Application::screenHeight()};
    Walk([&](const UiNode& node) {
        // Only this object is skipped; its children are still visited and reach the same test with
        // an alpha no larger unless a group's alpha exceeds 1.
        if (node.alpha <= 0.001f)
            return;
        const auto* rect = node.object.GetComponent<RectTransform>();
        if (!rect)
            return;
        const float units = rect->scaleFactor();
        node.object.ForEachComponent<const Graphic>([&](const Graphic& graphic) {
            if (!graphic.enabled())
                return;
            glm::vec4 color = graphic.color * graphic.tint;
            color.a *= node.alpha;
            // This leaves before the outline too, so a graphic whose own colour is fully clear
            // shows no outline.
            if (color.a <= 0.001f)
                return;
            graphic.Populate({drawList_, rect->screenRect(), node.clip, color, units});
            if (graphic.outlineWidth > 0.0f) {
                glm::vec4 frame = graphic.outlineColor;
                frame.a *= node.alpha;
                // The outline width is scaled by the rectangle's factor: a width of 2 at factor
                // 1.5 gives bars 3 pixels thick. Its colour takes the groups' alpha but not the
                // graphic's tint.
                AddFrame(rect->screenRect(), graphic.outlineWidth * units, frame, node.clip);
            }
        });
    });
}

}  // namespace engine
