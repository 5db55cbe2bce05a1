#pragma once

#include <filesystem>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Texture2D;
}  // namespace engine

namespace game {

// The menu's window for the player's own monster: choose a picture (the desktop's file dialog),
// drag it with one finger and pinch it with two on the face preview (or use the sliders), record
// a voice, and play a round against it. The choice lives in CustomKrasueSettings for the run.
class CustomKrasue : public CustomSingleton<CustomKrasue> {
public:
    static constexpr float kDragFactor = 2.0f * 0.03f;  ///< translation per pixel and second
    static constexpr float kPinchFactor = 0.2f;         ///< zoom per pixel and second
    static constexpr float kMinScale = 0.2f;
    static constexpr float kMaxScale = 5.0f;

    engine::Ref<engine::GameObject> window;  ///< shown by ShowCustomKrasue
    engine::Ref<engine::Image> preview;      ///< the face preview wearing the picture
    engine::Ref<engine::RectTransform> previewRect;
    engine::Ref<engine::Text> status;            ///< what happened, for the player
    std::shared_ptr<engine::Texture2D> picture;  ///< the picture shown, scaled to 512 px
    glm::vec2 oldPos{0.0f};
    float _xScale = 1.0f;
    float _yScale = 1.0f;
    float _xTrans = 0.0f;
    float _yTrans = 0.0f;

    void ShowCustomKrasue();
    void CloseWindow();
    bool IsShown() const;
    void ChooseFromGallery();
    // A chosen file: loaded and shown, or refused with the reason on the status line.
    bool UsePicture(const std::filesystem::path& path);
    void Play();
    void xScale(float value);
    void yScale(float value);
    void xTrans(float value);
    void yTrans(float value);
    void updateTextureParams();

protected:
    void Start() override;
    void Update() override;

private:
    void ClampAndWrap();
    float Aspect() const;
};

}  // namespace game
