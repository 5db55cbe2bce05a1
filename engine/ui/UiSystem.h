#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class GameObject;
class Selectable;
class TouchPad;

// What holds for one object of an interface tree, from the canvas and groups above it.
struct UiNode {
    GameObject& object;
    float alpha;          ///< product of the canvas groups' alpha
    bool interactable;    ///< every group above allows interaction
    bool blocksRaycasts;  ///< every group above lets taps be caught
    UiRect clip;          ///< the masks above [px]
};

// The interface of a runtime: the enabled canvases in drawing order, the selectable controls,
// and the draw list built from them. One per runtime, reached through Current().
class UiSystem : public EngineSystem {
public:
    static UiSystem& Current();

    std::uint64_t AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Back to front: sort order, then scenes in load order, then the order they were enabled.
    std::vector<Canvas*> SortedCanvases() const;
    // Visits every active object under the enabled canvases in drawing order.
    void Walk(const std::function<void(const UiNode&)>& visit) const;

    void AddSelectable(Selectable& selectable);
    void RemoveSelectable(Selectable& selectable);
    std::vector<Selectable*> selectables() const;
    void AddTouchPad(TouchPad& pad);
    void RemoveTouchPad(TouchPad& pad);
    std::vector<TouchPad*> touchPads() const;

    // Rebuilds the draw list from what the canvases show now.
    const UiDrawList& BuildDrawList();
    const UiDrawList& drawList() const { return drawList_; }

private:
    void FillDrawList();
    void AddFrame(const UiRect& rect, float width, const glm::vec4& color, const UiRect& clip);
    struct CanvasEntry {
        Ref<Canvas> canvas;
        std::uint64_t order;
    };
    std::vector<CanvasEntry> canvases_;
    std::vector<Ref<Selectable>> selectables_;
    std::vector<Ref<TouchPad>> touchPads_;
    std::uint64_t nextOrder_ = 1;
    UiDrawList drawList_;

    // Reused by every walk, so a tap or a drawn frame does not allocate.
    struct KeyedCanvas {
        Canvas* canvas;
        int sortOrder;
        int scene;
        std::uint64_t order;
    };
    void SortCanvasesInto(std::vector<Canvas*>& sorted) const;
    mutable std::vector<KeyedCanvas> keyedScratch_;
    mutable std::vector<Canvas*> walkScratch_;
    mutable bool walking_ = false;
};

}  // namespace engine
