#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TouchPad.h"

namespace engine {

namespace {

template <typename T>
std::vector<T*> Live(const std::vector<Ref<T>>& refs) {
    std::vector<T*> live;
    for (const auto& ref : refs) {
        if (T* target = ref.Get())
            live.push_back(target);
    }
    return live;
}

template <typename T>
void Forget(std::vector<Ref<T>>& refs, T& target) {
    std::erase_if(refs, [&](const Ref<T>& ref) { return ref.Get() == &target || !ref; });
}

int SceneOrder(const Canvas& canvas) {
    const auto scenes = Runtime::Current().scenes().AllLoadedScenes();
    const auto found = std::find(scenes.begin(), scenes.end(), canvas.gameObject().scene());
    return static_cast<int>(found - scenes.begin());
}

void WalkObject(GameObject& object, UiNode node, const std::function<void(const UiNode&)>& visit) {
    for (const auto* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled())
            continue;
        node.alpha *= group->alpha;
        node.interactable = node.interactable && group->interactable;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    }
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
        if (const auto* rect = object.GetComponent<RectTransform>())
            node.clip = node.clip.Intersect(rect->screenRect());
    }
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
    Runtime& runtime = Runtime::Current();
    if (auto* system = runtime.GetSystem<UiSystem>())
        return *system;
    return runtime.AddSystem(std::make_unique<UiSystem>());
}

std::uint64_t UiSystem::AddCanvas(Canvas& canvas) {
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
    struct Keyed {
        Canvas* canvas;
        int sortOrder;
        int scene;
        std::uint64_t order;
    };
    std::vector<Keyed> keyed;
    for (const auto& entry : canvases_) {
        Canvas* canvas = entry.canvas.Get();
        if (canvas && canvas->isActiveAndEnabled())
            keyed.push_back({canvas, canvas->sortOrder, SceneOrder(*canvas), entry.order});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.sortOrder, a.scene, a.order) < std::tie(b.sortOrder, b.scene, b.order);
    });
    std::vector<Canvas*> sorted;
    for (const auto& entry : keyed)
        sorted.push_back(entry.canvas);
    return sorted;
}

void UiSystem::Walk(const std::function<void(const UiNode&)>& visit) const {
    for (Canvas* canvas : SortedCanvases()) {
        GameObject& root = canvas->gameObject();
        WalkObject(root, UiNode{root, 1.0f, true, true, canvas->screenRect()}, visit);
    }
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

const UiDrawList& UiSystem::BuildDrawList() {
    drawList_.Clear();
    drawList_.screenSize = {Application::screenWidth(), Application::screenHeight()};
    Walk([&](const UiNode& node) {
        if (node.alpha <= 0.001f)
            return;
        const auto* rect = node.object.GetComponent<RectTransform>();
        if (!rect)
            return;
        const float units = rect->scaleFactor();
        for (const auto* graphic : node.object.GetComponents<Graphic>()) {
            if (!graphic->enabled())
                continue;
            glm::vec4 color = graphic->color * graphic->tint;
            color.a *= node.alpha;
            if (color.a <= 0.001f)
                continue;
            graphic->Populate({drawList_, rect->screenRect(), node.clip, color, units});
        }
    });
    return drawList_;
}

}  // namespace engine
