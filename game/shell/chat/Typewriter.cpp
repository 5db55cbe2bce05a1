/*
 * Reveals a text character by character at a set rate while keeping colour tags whole. Type
 * measures the text and resets the count, Update raises the count from unscaled time, and Finish
 * jumps it to the end. All three go through Show, which rebuilds the label from Prefix and posts
 * TYPEWRITER_FINISHED once per text. VisibleLength and Prefix must count alike, since the length
 * from one is the limit for the other.
 */
#include "game/shell/chat/Typewriter.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/Messenger.h"

namespace game {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// The length of a colour tag starting at `at`, or 0 when none starts there.
std::size_t TagAt(std::string_view text, std::size_t at) {
    if (text.substr(at, kClose.size()) == kClose)
        return kClose.size();
    if (text.substr(at, kOpen.size()) == kOpen) {
        const std::size_t end = text.find('>', at);
        // An opening tag with no closing bracket counts as plain text and is typed out like any
        // other characters.
        return end == std::string_view::npos ? 0 : end - at + 1;
    }
    return 0;
}

// A UTF-8 character's length from its first byte.
std::size_t CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The high bits of the first byte give the length: 0x41 is one byte, 0xC3 starts two and 0xE2
    // starts three. The result is cut to the bytes left, so a broken last character cannot run
    // past the end.
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : 4;
    return std::min(length, text.size() - at);
}

}  // namespace

std::string Typewriter::Prefix(std::string_view text, int characters) {
    std::string out;
    int open = 0;
    int shown = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // Tags are handled before the limit is checked, so a closing tag right after the last
        // shown character is still copied. For a coloured Hi, a count of 1 gives the opening tag,
        // H, and a closing tag added after the loop.
        if (const std::size_t tag = TagAt(text, at)) {
            const bool closing = text[at + 1] == '/';
            if (closing && open > 0) {
                out.append(text.substr(at, tag));
                --open;
            } else if (!closing && shown < characters) {
                out.append(text.substr(at, tag));
                ++open;
            }
            at += tag;
            continue;
        }
        if (shown >= characters)
            break;
        const std::size_t length = CharacterAt(text, at);
        out.append(text.substr(at, length));
        at += length;
        ++shown;
    }
    for (; open > 0; --open)
        out.append(kClose);
    return out;
}

int Typewriter::VisibleLength(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t tag = TagAt(text, at)) {
            at += tag;
            continue;
        }
        at += CharacterAt(text, at);
        ++count;
    }
    return count;
}

std::string_view Typewriter::Symbol(Pointer pointer) {
    switch (pointer) {
        case Pointer::Left:
            return "<";
        case Pointer::Underscore:
            return "_";
        case Pointer::Bar:
            return "|";
        case Pointer::Right:
            return ">";
        case Pointer::None:
            break;
    }
    return "";
}

void Typewriter::Type(std::string text) {
    text_ = std::move(text);
    // An empty text has length 0, so Show finishes it at once.
    length_ = VisibleLength(text_);
    revealed_ = 0;
    carried_ = 0.0f;
    finished_ = false;
    Show();
}

void Typewriter::Finish() {
    if (finished_)
        return;
    revealed_ = length_;
    Show();
}

void Typewriter::Update() {
    if (finished_)
        return;
    carried_ += charactersPerSecond * engine::Time::unscaledDeltaTime();
    const int due = static_cast<int>(carried_);
    if (due <= 0)
        return;
    // The fraction is carried over: at 1.5 characters a frame, the first frame shows one and keeps
    // 0.5, and the second shows two.
    carried_ -= static_cast<float>(due);
    revealed_ = std::min(length_, revealed_ + due);
    Show();
}

void Typewriter::Show() {
    if (engine::Text* shown = label.Get()) {
        shown->text = Prefix(text_, revealed_);
        if (revealed_ < length_)
            shown->text += Symbol(pointer);
    }
    if (revealed_ >= length_ && !finished_) {
        // Set before posting, so an observer that calls Finish returns at once instead of posting
        // again.
        finished_ = true;
        Messenger::post(Messages::TYPEWRITER_FINISHED);
    }
}

}  // namespace game
