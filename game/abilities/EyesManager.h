#pragma once

#include "game/core/CustomSingleton.h"

namespace game {

// The player's stock of eyes for one round: which of the level's eye spots hold an eye this
// time (a share per floor, picked at random), the eyes found, bought and spent.
class EyesManager : public CustomSingleton<EyesManager> {
public:
    static constexpr const char* kEyeTag = "eyes";
    static constexpr int kFloorCount = 3;
    static constexpr int kDefaultEyesToCollect = 12;
    static constexpr int kExtraEyesPotion = 5;  ///< eyes the extra-eyes potion adds
    static constexpr int kRewardedEyes = 3;     ///< eyes the more-eyes window adds
    static constexpr float kCollectVolume = 0.45f;
    static constexpr float kPotionVolume = 1.0f;

    int eyesAvailable = 0;                      ///< can be spent now; the level sets the start
    int eyesToCollect = kDefaultEyesToCollect;  ///< placed this round
    int eyesCollected = 0;                      ///< eye spots taken this round
    int eyesCounter = 0;                        ///< eyes spent this round
    bool firstUseOfEye = true;                  ///< no eye spent yet this round

    void AddEye();
    void ExtraEyesEffect();
    void UseEye();
    int GetAvailableEyes() const { return eyesAvailable; }
    // The caller posts UPDATE_EYES_COUNTER.
    void AddRewardedEyes() { eyesAvailable += kRewardedEyes; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlaceEyes();
    void PlayEyeSound(float volume);
};

}  // namespace game
