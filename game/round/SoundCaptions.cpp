/*
 * Turns the audio manager's reports of 3-D sounds into short texts, one line per side. Awake
 * builds the five lines, and Start subscribes when the preference is on. Each report then runs
 * through Caption, which finds the words, drops sounds out of range, picks the side and sets the
 * time to hide. Update clears the lines whose time has come.
 */
#include "game/round/SoundCaptions.h"

#include <cmath>

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/round/PlayerManager.h"

namespace game {
namespace {

constexpr int kCaptionSortOrder = 40;          ///< over the HUD, under the crosshair and windows
constexpr glm::vec2 kLineSize{620.0f, 90.0f};  ///< [reference units]
constexpr glm::vec4 kCaptionColour{1.0f, 0.95f, 0.75f, 1.0f};

struct Placement {
    glm::vec2 anchor;
    glm::vec2 position;  ///< [reference units]
    engine::TextAnchor alignment;
};

// Indexed by the value of Side, so the order here must match the enum, and the count must match
// lines_ and hideAt_.
constexpr std::array<Placement, 5> kPlacements{{
    {{0.0f, 0.5f}, {340.0f, 0.0f}, engine::TextAnchor::MiddleLeft},     // left
    {{1.0f, 0.5f}, {-340.0f, 0.0f}, engine::TextAnchor::MiddleRight},   // right
    {{0.5f, 1.0f}, {0.0f, -200.0f}, engine::TextAnchor::MiddleCenter},  // ahead
    {{0.5f, 0.0f}, {0.0f, 260.0f}, engine::TextAnchor::MiddleCenter},   // behind
    {{0.5f, 0.0f}, {0.0f, 360.0f}, engine::TextAnchor::MiddleCenter},   // here
}};

// The arrow stands on the outer edge of the words: before them on the left, after them on the
// right. A sound that is here gets none.
std::string Marked(SoundCaptions::Side side, const std::string& words) {
    switch (side) {
        case SoundCaptions::Side::Left:
            return "\u25C0 " + words;
        case SoundCaptions::Side::Right:
            return words + " \u25B6";
        case SoundCaptions::Side::Ahead:
            return "\u25B2 " + words;
        case SoundCaptions::Side::Behind:
            return "\u25BC " + words;
        case SoundCaptions::Side::Here:
            break;
    }
    return words;
}

}  // namespace

bool SoundCaptions::Enabled() {
    return engine::Preferences::GetInt(kPreference, 0) == 1;
}

void SoundCaptions::Awake() {
    auto& canvasObject = engine::GameObject::Create("CaptionsCanvas", &gameObject());
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>().sortOrder = kCaptionSortOrder;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        auto& line = engine::GameObject::Create("Caption", &canvasObject);
        line.AddComponent<engine::RectTransform>().SetAnchored(kPlacements[i].anchor,
                                                               kPlacements[i].position, kLineSize);
        auto& text = line.AddComponent<engine::Text>();
        text.fontSize = 40.0f;
        text.minFontSize = 24.0f;
        text.alignment = kPlacements[i].alignment;
        text.color = kCaptionColour;
        lines_[i] = &text;
    }
}

void SoundCaptions::Start() {
    // The preference is read once, so switching it during a level takes effect with the next
    // Start.
    if (!Enabled())
        return;
    // The audio manager keeps the lambda, so it holds a Ref and does nothing once this component
    // is gone.
    engine::Ref<SoundCaptions> self(this);
    engine::AudioManager::Current().SetSpatialPlayListener(
        [self](std::string_view group, std::string_view variation, const glm::vec3& at) {
            if (SoundCaptions* captions = self.Get())
                captions->Caption(group, variation, at);
        });
    listening_ = true;
}

void SoundCaptions::OnDestroy() {
    // Cleared only if set here, so an instance that never listened does not remove another's
    // listener.
    if (listening_)
        engine::AudioManager::Current().SetSpatialPlayListener(nullptr);
}

// Splits the offset from the camera into its parts along the view's right and forward axes; the
// larger one names the side. A sound 3 m to the right and 2 m ahead is Right; one 1 m to the right
// and 4 m back is Behind. A tie goes to left or right.
SoundCaptions::Side SoundCaptions::SideOf(const glm::vec3& position) const {
    engine::GameObject* eyes = PlayerManager::Instance().PlayerCamera();
    if (!eyes)
        return Side::Here;
    const engine::Transform& view = eyes->transform();
    const glm::vec3 offset = position - view.position();
    if (glm::length(offset) < hereRadius)
        return Side::Here;
    const float across = glm::dot(offset, view.right());
    const float along = glm::dot(offset, view.forward());
    if (std::abs(across) >= std::abs(along))
        return across < 0.0f ? Side::Left : Side::Right;
    return along >= 0.0f ? Side::Ahead : Side::Behind;
}

const std::string& SoundCaptions::shown(Side side) const {
    // Static, so a reference can be returned even when the line does not exist.
    static const std::string kNone;
    const engine::Text* line = lines_[static_cast<std::size_t>(side)].Get();
    return line ? line->text : kNone;
}

void SoundCaptions::Caption(std::string_view group, std::string_view variation,
                            const glm::vec3& position) {
    const engine::Localization& texts = engine::Localization::Instance();
    // The more specific text wins: group Door with variation open tries Caption_Door_open, then
    // Caption_Door, and gives up if neither exists.
    std::string term = "Caption_" + std::string(group) + "_" + std::string(variation);
    if (!texts.Has(term))
        term = "Caption_" + std::string(group);
    if (!texts.Has(term))
        return;
    // Without a camera there is no distance to test, so the sound is captioned anyway, and SideOf
    // places it as Here.
    if (engine::GameObject* eyes = PlayerManager::Instance().PlayerCamera();
        eyes && glm::distance(eyes->transform().position(), position) > hearingRange)
        return;
    const Side side = SideOf(position);
    const auto index = static_cast<std::size_t>(side);
    if (engine::Text* line = lines_[index].Get())
        line->text = Marked(side, engine::Tr(term));
    // A new caption on the same side replaces the old one and restarts its time: shown at 10.0 s,
    // it goes at the first update from 12.5 s on. The time is unscaled, so a slowed or stopped
    // game clock does not hold it up.
    hideAt_[index] = engine::Time::unscaledTime() + showSeconds;
}

void SoundCaptions::Update() {
    const double now = engine::Time::unscaledTime();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        engine::Text* line = lines_[i].Get();
        if (line && !line->text.empty() && now >= hideAt_[i])
            line->text.clear();
    }
}

}  // namespace game
