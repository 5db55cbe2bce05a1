/*
 * Turns a COUNTDOWN message into a once-a-second routine that lowers t, writes it to the label and
 * posts COUNTDOWN_FINISHED at the end.
 */
#include "game/abilities/Countdown.h"

#include "engine/ui/Text.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"

namespace game {

void Countdown::Start() {
    Messenger::addObserver(Messages::COUNTDOWN, this, &Countdown::StartCountdown);
}

void Countdown::OnDestroy() {
    Messenger::removeObserver(Messages::COUNTDOWN, this, &Countdown::StartCountdown);
}

void Countdown::StartCountdown(int i) {
    t = i;
    // The old routine must stop first: two of them would both lower t, and the time would run out
    // twice as fast.
    if (running_) {
        StopRoutine(routine_);
        running_ = false;
        Clear();
    }
    if (i != 0)
        routine_ = StartRoutine(Run());
}

engine::Routine Countdown::Run() {
    running_ = true;
    while (t > 0) {
        // Lowered before it is shown: a countdown of 10 opens with 0:09 and spends its last second
        // on 0:00.
        --t;
        Show();
        co_await Bibloteka::Utils::GetDelay(1.0f);
    }
    running_ = false;
    Clear();
    Messenger::post(Messages::COUNTDOWN_FINISHED);
}

void Countdown::Show() {
    engine::Text* label = text.Get();
    if (!label)
        return;
    sb.assign(t < 10 ? "0:0" : "0:");
    sb += std::to_string(t);
    label->text = sb;
}

void Countdown::Clear() {
    if (engine::Text* label = text.Get())
        label->text.clear();
}

}  // namespace game
