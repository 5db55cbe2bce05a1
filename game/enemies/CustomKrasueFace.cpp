/*
 * Chooses at start between the painted face and the mask, then dresses the mask from
 * CustomKrasueSettings. The picture is loaded from its path again here, as the settings hold only
 * path and placing.
 */
#include "game/enemies/CustomKrasueFace.h"

#include <spdlog/spdlog.h>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/core/GameState.h"
#include "game/enemies/CustomKrasueSettings.h"

namespace game {

void CustomKrasueFace::Start() {
    const bool custom = GameState::enemy == Enemy::Custom;
    for (engine::Ref<engine::GameObject>& detail : faceDetails)
        if (detail)
            detail->SetActive(!custom);
    if (customMask)
        customMask->SetActive(custom);
    // With no picture chosen, the mask is still shown, with its material as built.
    if (custom && !CustomKrasueSettings::Path.empty())
        WearPicture();
}

bool CustomKrasueFace::WearPicture() {
    const CustomKrasueSettings::Picture picture =
        CustomKrasueSettings::LoadPicture(CustomKrasueSettings::Path);
    if (!picture.texture) {
        spdlog::error("Couldn't load texture from {}: {}", CustomKrasueSettings::Path,
                      picture.error);
        return false;
    }
    // Offset and scale come from the same settings the menu's preview uses, so both show the same
    // part.
    if (mask) {
        mask->SetMainTexture(picture.texture);
        mask->SetTextureOffset("_MainTex", CustomKrasueSettings::TextureUVConfig.GetOffset());
        mask->SetTextureScale("_MainTex", CustomKrasueSettings::TextureUVConfig.GetScale());
    }
    return true;
}

}  // namespace game
