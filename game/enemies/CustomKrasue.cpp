/*
 * Runs the menu window in which the player picks a picture and places it on the monster's face.
 * Sliders and finger gestures change four working values, and updateTextureParams copies these
 * both to CustomKrasueSettings and to the preview's uvs. A picked file goes through UsePicture,
 * which replaces the old picture only once the new one has loaded. Nothing is handed to the round
 * directly: the settings outlive the window, and CustomKrasueFace reads them when the monster
 * starts.
 */
#include "game/enemies/CustomKrasue.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/FilePicker.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/MyScenes.h"
#include "game/enemies/CustomKrasueSettings.h"

namespace game {
namespace {

// The interface reads rows from the top; textures keep the bottom row first.
std::shared_ptr<engine::UiTexture> ToUi(const engine::Texture2D& texture) {
    // Four values per pixel make one row's stride. Row y is copied to row height - 1 - y, so with
    // three rows, row 0 lands in row 2 and row 1 stays.
    auto ui = std::make_shared<engine::UiTexture>();
    ui->width = texture.width();
    ui->height = texture.height();
    const std::size_t stride = static_cast<std::size_t>(ui->width) * 4;
    ui->pixels.resize(texture.pixels().size());
    for (int y = 0; y < ui->height; ++y)
        std::copy_n(texture.pixels().data() + static_cast<std::size_t>(y) * stride, stride,
                    ui->pixels.data() + static_cast<std::size_t>(ui->height - 1 - y) * stride);
    return ui;
}

}  // namespace

// The stored placing has to be read back first: UsePicture and updateTextureParams both write the
// working values into the settings, and would otherwise replace the player's placing with the
// defaults.
void CustomKrasue::Start() {
    const UVConfig& placed = CustomKrasueSettings::TextureUVConfig;
    _xTrans = placed.xTrans;
    _yTrans = placed.yTrans;
    _xScale = placed.xScale;
    _yScale = placed.yScale;
    if (!CustomKrasueSettings::Path.empty() && !picture)
        UsePicture(CustomKrasueSettings::Path);
    updateTextureParams();
}

void CustomKrasue::ShowCustomKrasue() {
    if (window)
        window->SetActive(true);
    updateTextureParams();
}

void CustomKrasue::CloseWindow() {
    if (window)
        window->SetActive(false);
}

bool CustomKrasue::IsShown() const {
    return window && window->activeInHierarchy();
}

void CustomKrasue::ChooseFromGallery() {
    // The callback keeps a Ref instead of a bare this and checks it before use, so an answer
    // arriving after the window is gone is dropped. An empty path changes nothing either.
    engine::Ref<CustomKrasue> self(this);
    const bool opened = engine::FilePicker::PickImage(
        "Select a PNG image", [self](const std::filesystem::path& path) {
            spdlog::info("Image path: {}", path.string());
            if (CustomKrasue* window = self.Get(); window && !path.empty())
                window->UsePicture(path);
        });
    if (!opened && status)
        status->text = engine::Tr("CustomFaceNoDialog");
}

bool CustomKrasue::UsePicture(const std::filesystem::path& path) {
    const CustomKrasueSettings::Picture loaded = CustomKrasueSettings::LoadPicture(path);
    // A refused file returns before anything is assigned, so the earlier picture, its path and its
    // placing all stay in use.
    if (!loaded.texture) {
        spdlog::error("Couldn't load texture from {}: {}", path.string(), loaded.error);
        if (status)
            status->text = engine::Tr("CustomFaceRefused") + " " + loaded.error;
        return false;
    }
    picture = loaded.texture;
    CustomKrasueSettings::Path = path.string();
    if (engine::Image* image = preview.Get()) {
        image->sprite.texture = ToUi(*picture);
        image->color = glm::vec4(1.0f);
    }
    if (status)
        status->text = engine::Tr("CustomFaceChosen");
    updateTextureParams();
    return true;
}

void CustomKrasue::Play() {
    // The round's state is set before the scene change because components such as CustomKrasueFace
    // read GameState::enemy once, in their Start.
    GameState::enemy = Enemy::Custom;
    GameState::expertMode = true;
    GameState::lastPlayedStoreItem.reset();
    engine::Runtime::Current().scenes().LoadScene(MyScenes::INTERSTITIAL_AD_BEFORE_THE_LEVEL);
}

// The four slider setters store the value as it comes, without ClampAndWrap. A y scale set by
// slider holds until the next gesture that Update handles, which derives it from the x scale
// again.
void CustomKrasue::xScale(float value) {
    _xScale = value;
    updateTextureParams();
}
void CustomKrasue::yScale(float value) {
    _yScale = value;
    updateTextureParams();
}
void CustomKrasue::xTrans(float value) {
    _xTrans = value;
    updateTextureParams();
}
void CustomKrasue::yTrans(float value) {
    _yTrans = value;
    updateTextureParams();
}

// The mask draws uv * scale + offset with v from the bottom; the preview's uvs run from the top.
void CustomKrasue::updateTextureParams() {
    UVConfig& placed = CustomKrasueSettings::TextureUVConfig;
    placed.Set(_xTrans, _yTrans, _xScale, _yScale);
    if (engine::Image* image = preview.Get()) {
        const glm::vec2 offset = placed.GetOffset();
        const glm::vec2 scale = placed.GetScale();
        // Flipping v also swaps the ends: with offset.y 0.1 and scale.y 0.5 the picture's rows
        // from 0.1 to 0.6 are shown, which gives uvMin.y 0.4 and uvMax.y 0.9.
        image->sprite.uvMin = {offset.x, 1.0f - (offset.y + scale.y)};
        image->sprite.uvMax = {offset.x + scale.x, 1.0f - offset.y};
    }
}

float CustomKrasue::Aspect() const {
    return picture && picture->height() > 0
               ? static_cast<float>(picture->width()) / static_cast<float>(picture->height())
               : 1.0f;
}

// Shifts move by one whole picture at most per call, so 1.25 becomes 0.25 and -0.1 becomes 0.9.
// The y scale follows from the x scale so that the shown part spans equally many pixels both ways:
// a 512 by 256 picture has aspect 2, and x scale 0.5 with y scale 1.0 shows 256 by 256.
void CustomKrasue::ClampAndWrap() {
    for (float* shift : {&_xTrans, &_yTrans}) {
        if (*shift > 1.0f)
            *shift -= 1.0f;
        else if (*shift < 0.0f)
            *shift += 1.0f;
    }
    _xScale = std::clamp(_xScale, kMinScale, kMaxScale);
    _yScale = Aspect() * _xScale;
}

// Fingers on the preview move and zoom the picture; steps scale with the frame time.
void CustomKrasue::Update() {
    if (!IsShown())
        return;
    const auto touches = engine::Input::touches();
    const float dt = engine::Time::deltaTime();
    // Only fingers that are on the preview move the picture, not the ones on the sliders.
    if (engine::RectTransform* rect = previewRect.Get();
        rect && !touches.empty() && !rect->screenRect().Contains(touches[0].position))
        return;
    if (touches.size() == 1) {
        const engine::Touch& touch = touches[0];
        // Began sets the reference point, so the first move is measured from where the finger
        // landed and not from the last drag.
        if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Ended) {
            oldPos = touch.position;
        } else if (touch.phase == engine::TouchPhase::Moved) {
            // Moving 10 px to the right in a 0.02 s frame changes the shift by 10 * 0.02 * -0.06 =
            // -0.012.
            _xTrans += (touch.position.x - oldPos.x) * dt * -kDragFactor;
            _yTrans -= (touch.position.y - oldPos.y) * dt * kDragFactor;
            oldPos = touch.position;
        }
    } else if (touches.size() == 2 && touches[0].phase == engine::TouchPhase::Moved &&
               touches[1].phase == engine::TouchPhase::Moved) {
        const glm::vec2 a = touches[0].position;
        const glm::vec2 b = touches[1].position;
        // The fingers' earlier distance is rebuilt from their deltas, so no state is kept between
        // frames. Spreading from 100 to 120 px in 0.02 s changes the scale by 20 * 0.02 * -0.2 =
        // -0.08; a smaller scale shows less of the picture, hence larger.
        const float previous =
            glm::distance(a - touches[0].deltaPosition, b - touches[1].deltaPosition);
        _xScale += (glm::distance(a, b) - previous) * dt * -kPinchFactor;
        _yScale = _xScale;
    } else {
        return;
    }
    ClampAndWrap();
    updateTextureParams();
}

}  // namespace game
