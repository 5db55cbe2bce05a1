#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace game {

// The HUD counts: eyes in stock (with the "+" that offers more once the stock is empty) and
// pieces of meat carried.
class EyesCounterLabel : public engine::Component {
public:
    engine::Ref<engine::Text> labelEyes;
    engine::Ref<engine::Text> labelMeat;
    engine::Ref<engine::Image> addMoreEyesImage;
    engine::Ref<engine::Graphic> addMoreEyesBackground;
    int meatCounter = 0;

    void UpdateEyesCounter();
    void MeatCollected();
    void MeatLeft();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowMeat();
};

}  // namespace game
