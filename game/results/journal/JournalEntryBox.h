#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiTexture.h"

namespace engine {
class Image;
class Scene;
class Text;
}  // namespace engine

namespace game {

// The details of a found entry in a box of its own scene ("JournalEntryBox", loaded on top):
// title, text and picture, dismissed by its OK button, Accept, Decline or the back key. One box
// at a time; a second request while one is up is ignored. The box shows the values stored when
// its scene is built.
class JournalEntryBox : public engine::Component {
public:
    static constexpr const char* kSceneName = "JournalEntryBox";

    // what the next box shows
    static inline std::string shortContent;
    static inline std::string longContent;
    static inline engine::UiSprite sprite;
    static inline bool isMessageBoxActive = false;
    static inline std::function<void()> callAfterDismiss;

    // the box's own labels
    engine::Ref<engine::Text> titleLabel;
    engine::Ref<engine::Text> textLabel;
    engine::Ref<engine::Image> image;

    static void Show(const std::string& title, const std::string& text,
                     const engine::UiSprite& picture);
    // A box is up, or was dismissed during this frame (its back key must not also close the
    // window under it).
    static bool IsShownOrJustDismissed();
    void Dismiss();

    static void BuildScene(engine::Scene& scene);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static inline std::uint64_t dismissedFrame_ = ~std::uint64_t{0};
    static inline std::uint64_t requestedFrame_ = ~std::uint64_t{0};
    bool dismissed_ = false;
};

}  // namespace game
