#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class RectTransform;

// A paged scroller: the children of its content are pages one viewport wide (or high); a swipe
// turns one page, a short drag springs back, and it always comes to rest on a page.
class ScrollSnap : public UiBehaviour {
public:
    Ref<RectTransform> content;  ///< its children are the pages
    bool horizontal = true;      ///< false: pages follow each other downwards
    int startingScreen = 0;
    float transitionSpeed = 12.0f;  ///< how quickly it settles on a page [1/s]
    float swipeThreshold = 0.15f;   ///< share of a page a swipe must cover to turn it
    UiEvent<int> onPageChange;      ///< the new page, when it changes

    int currentPage() const { return currentPage_; }
    int pageCount() const;
    GameObject* Page(int index) const;
    float scrollPosition() const { return position_; }  ///< in pages, 0 = first page in view
    bool isSettled() const;

    void NextScreen();
    void PreviousScreen();
    void GoToScreen(int page, bool instant = false);

    bool WantsDrag() const override { return isActiveAndEnabled(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Start() override;
    void Update() override;

private:
    float PageLengthPixels() const;
    void Layout();

    int currentPage_ = 0;
    float position_ = 0.0f;
    float dragStartPosition_ = 0.0f;
    bool dragging_ = false;
    bool started_ = false;
};

}  // namespace engine
