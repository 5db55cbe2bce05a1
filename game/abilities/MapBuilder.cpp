/*
 * Builds the map's scene objects and hands them to MapManager. BuildMap makes the manager and the
 * HUD button first, then a hidden view per FloorPlan, then the fragment pieces, which need those
 * views to find their sheet, plan and cell size. DrawCells turns a plan's characters into coloured
 * images. The views live only while BuildMap runs; afterwards the manager refers to the floor
 * roots and each Map component to its piece.
 */
#include "game/abilities/MapBuilder.h"

#include <algorithm>
#include <map>
#include <string>

#include <spdlog/spdlog.h>
#include <glm/glm.hpp>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/abilities/Map.h"
#include "game/abilities/MapButton.h"
#include "game/abilities/MapManager.h"
#include "game/death/WindowBuilder.h"
#include "game/levels/FloorPlan.h"
#include "game/levels/LevelObjectSettings.h"
#include "game/round/HudIcons.h"

namespace game {
namespace {

using engine::GameObject;
using W = WindowBuilder;

constexpr int kHudSortOrder = 20;                        ///< with the rest of the HUD
constexpr int kWindowSortOrder = 30;                     ///< over the HUD, under the pause menu
constexpr glm::vec2 kPlanArea{1700.0f, 860.0f};          ///< most a plan may take [ref units]
constexpr glm::vec2 kResumePosition{0.0f, -470.0f};      ///< from the screen's middle
constexpr glm::vec2 kButtonPosition{-90.0f, -230.0f};    ///< under the pause button
constexpr glm::vec2 kButtonSize{110.0f, 110.0f};         ///< [ref units]
constexpr glm::vec4 kUnknown{0.12f, 0.1f, 0.08f, 1.0f};  ///< not yet revealed
constexpr glm::vec4 kButtonColour{0.85f, 0.8f, 0.65f, 1.0f};
constexpr const char* kFragmentKind = "MapFragment";

// A cell kind without a colour here comes out fully transparent, so the sheet's unknown colour
// stays visible under it.
glm::vec4 InkOf(char cell) {
    switch (cell) {
        case FloorPlan::kFloor:
            return {0.86f, 0.8f, 0.64f, 1.0f};
        case FloorPlan::kWall:
            return {0.27f, 0.19f, 0.12f, 1.0f};
        case FloorPlan::kDoor:
            return {0.66f, 0.4f, 0.16f, 1.0f};
        case FloorPlan::kStairs:
            return {0.6f, 0.6f, 0.66f, 1.0f};
        case FloorPlan::kExit:
            return {0.25f, 0.62f, 0.3f, 1.0f};
        default:
            return {0.0f, 0.0f, 0.0f, 0.0f};
    }
}

// The drawn cells [from, to] of a plan under `piece`, one image per run of like cells in a row.
void DrawCells(GameObject& piece, const FloorPlan& plan, glm::ivec2 from, glm::ivec2 to,
               float cell) {
    // Fragment ranges come from the level's settings, so they are clamped to the plan. An inverted
    // range draws nothing, as the row or the column loop does not start.
    from = glm::max(from, glm::ivec2(0));
    to = glm::min(to, glm::ivec2(plan.columnCount() - 1, plan.rowCount() - 1));
    for (int row = from.y; row <= to.y; ++row) {
        int column = from.x;
        while (column <= to.x) {
            const char kind = plan.At(column, row);
            // Like neighbours in a row are merged, which keeps the number of images low: a row
            // reading A A B makes two images, with lengths 2 and 1.
            int end = column;
            while (end + 1 <= to.x && plan.At(end + 1, row) == kind)
                ++end;
            if (kind != FloorPlan::kOutside) {
                const float length = static_cast<float>(end - column + 1);
                // The position is the run's centre, measured from the sheet's top left corner,
                // with rows going down as negative y. Columns 2 to 4 of row 1 with a cell of 10
                // give length 3, x = (2 + 1.5) * 10 = 35, y = -(1 + 0.5) * 10 = -15 and a size of
                // 30 by 10.
                GameObject& run = W::Element("Cells", piece, {0.0f, 1.0f},
                                             {(static_cast<float>(column) + length * 0.5f) * cell,
                                              -(static_cast<float>(row) + 0.5f) * cell},
                                             {length * cell, cell});
                auto& image = run.AddComponent<engine::Image>();
                image.color = InkOf(kind);
                image.raycastTarget = false;
            }
            column = end + 1;
        }
    }
}

struct FloorMapView {
    GameObject* root = nullptr;   ///< shown while the map of this floor is open
    GameObject* sheet = nullptr;  ///< the plan's area, pieces go on it
    const FloorPlan* plan = nullptr;
    float cell = 0.0f;  ///< one plan cell [ref units]
};

FloorMapView BuildFloorMap(GameObject& window, const FloorPlan& plan) {
    FloorMapView view;
    view.plan = &plan;
    view.root =
        &W::Element("Map" + std::to_string(plan.floor), window, {0.5f, 0.5f}, {0, 0}, {0, 0});
    view.root->GetComponent<engine::RectTransform>()->SetStretched();
    W::Backdrop(*view.root, W::kDim);
    // The smaller of the two ratios fits both sides. A plan of 100 by 40 cells gives min(17, 21.5)
    // = 17, so a sheet of 1700 by 680. The max with 1 avoids dividing by zero for an empty plan.
    view.cell = std::min(kPlanArea.x / static_cast<float>(std::max(1, plan.columnCount())),
                         kPlanArea.y / static_cast<float>(std::max(1, plan.rowCount())));
    const glm::vec2 size{view.cell * static_cast<float>(plan.columnCount()),
                         view.cell * static_cast<float>(plan.rowCount())};
    view.sheet = &W::Element("Sheet", *view.root, {0.5f, 0.5f}, {0.0f, 40.0f}, size);
    view.sheet->AddComponent<engine::Image>().color = kUnknown;
    view.root->SetActive(false);
    return view;
}

// A piece per fragment on its floor's map, switched off until the fragment is crossed.
void BuildPieces(const std::map<int, FloorMapView>& views) {
    for (LevelObjectSettings* settings : engine::FindObjectsOfType<LevelObjectSettings>()) {
        if (settings->kind != kFragmentKind)
            continue;
        const auto view = views.find(settings->floor);
        GameObject& fragment = settings->gameObject();
        if (view == views.end()) {
            spdlog::warn("map fragment {} lies on floor {}, which has no map", fragment.name(),
                         settings->floor);
            continue;
        }
        GameObject& piece = W::Element("mapShadow_" + fragment.name(), *view->second.sheet,
                                       {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The piece stretches over the whole sheet, so DrawCells can place cells by their plan
        // coordinates, whichever part of the floor the fragment covers.
        piece.GetComponent<engine::RectTransform>()->SetStretched();
        DrawCells(piece, *view->second.plan,
                  {settings->GetInt("fromColumn", 0), settings->GetInt("fromRow", 0)},
                  {settings->GetInt("toColumn", 0), settings->GetInt("toRow", 0)},
                  view->second.cell);
        piece.SetActive(false);
        // The fragment gets its Map component here. Without mapShadow, crossing it would still
        // post the message but reveal nothing.
        fragment.AddComponent<Map>().mapShadow = &piece;
    }
}

void BuildButton(engine::Scene& scene, MapManager& manager) {
    GameObject& root = scene.CreateObject("MapHud");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortOrder = kHudSortOrder;
    GameObject& object = W::Element("MapButton", root, {1.0f, 1.0f}, kButtonPosition, kButtonSize);
    auto& image = object.AddComponent<engine::Image>();
    image.color = kButtonColour;
    // With a picture the tint turns white so that its own colours show; without one the button
    // stays a plain coloured box.
    if (auto picture = HudIcons::Sprite("map"); picture.texture) {
        image.sprite = picture;
        image.color = glm::vec4(1.0f);
    }
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    // The click reaches the manager through a Ref, so a tap after the manager is gone does nothing
    // instead of using a dangling pointer.
    engine::Ref<MapManager> opens(&manager);
    button.onClick.AddListener([opens] {
        if (MapManager* live = opens.Get())
            live->ShowMap();
    });
    object.AddComponent<MapButton>().images = {&image};
}

}  // namespace

void BuildMap(engine::Scene& scene) {
    auto& manager = scene.CreateObject("MapManager").AddComponent<MapManager>();
    BuildButton(scene, manager);

    std::map<int, FloorMapView> views;
    const auto plans = engine::FindObjectsOfType<FloorPlan>();
    // Leaving here keeps the manager's map and resume references empty, which it checks for before
    // use.
    if (plans.empty())
        return;
    engine::Canvas& window = W::Window("MapCanvas", kWindowSortOrder);
    for (const FloorPlan* plan : plans)
        views[plan->floor] = BuildFloorMap(window.gameObject(), *plan);
    BuildPieces(views);

    engine::Ref<MapManager> closes(&manager);
    engine::Button& resume = W::Button("MapResumeButton", window.gameObject(), kResumePosition,
                                       engine::Tr("PauseResume"), [closes] {
                                           if (MapManager* live = closes.Get())
                                               live->CloseMap();
                                       });
    resume.gameObject().SetActive(false);
    manager.resumeButton = &resume.gameObject();
    // A floor without a plan yields null, which MapManager skips when it opens or closes. Floors
    // outside 0 to 2 have no slot in the manager.
    const auto viewOf = [&views](int floor) -> GameObject* {
        const auto found = views.find(floor);
        return found == views.end() ? nullptr : found->second.root;
    };
    manager.map0 = viewOf(0);
    manager.map1 = viewOf(1);
    manager.map2 = viewOf(2);
}

}  // namespace game
