#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// Types a text into its label a character at a time, on real time (a paused game still types),
// with a pointer after the last character shown. Colour tags go in whole and never count as
// characters. When the last character is in, it posts TYPEWRITER_FINISHED once.
class Typewriter : public engine::Component {
public:
    enum class Pointer { None, Left, Underscore, Bar, Right };  ///< "None", "<", "_", "|", ">"

    engine::Ref<engine::Text> label;
    float charactersPerSecond = 28.0f;  ///< reveal speed [1/s]
    Pointer pointer = Pointer::Underscore;

    void Type(std::string text);
    // Shows the whole text at once (a tap while it types).
    void Finish();
    bool finished() const { return finished_; }
    int revealed() const { return revealed_; }
    int length() const { return length_; }

    // The text's first `characters` visible characters, tags kept whole and closed.
    static std::string Prefix(std::string_view text, int characters);
    static int VisibleLength(std::string_view text);
    static std::string_view Symbol(Pointer pointer);

protected:
    void Update() override;

private:
    void Show();

    std::string text_;
    int length_ = 0;
    int revealed_ = 0;
    float carried_ = 0.0f;  // characters due but not yet whole
    bool finished_ = true;
};

}  // namespace game
