#pragma once

#include <string_view>

namespace game {

// The unqualified name of a class, "EyesManager" for game::EyesManager, worked out by the compiler
// from the function signature it prints (GCC and Clang agree on the "T = ..." part).
template <typename T>
constexpr std::string_view TypeName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    const std::string_view marker = "T = ";
    std::size_t start = signature.find(marker);
    if (start == std::string_view::npos)
        return "GameObject";
    start += marker.size();
    std::size_t end = signature.find_first_of(";]", start);
    std::string_view qualified = signature.substr(start, end - start);
    std::size_t templateOpen = qualified.find('<');
    std::size_t lastScope = qualified.rfind("::", templateOpen);
    return lastScope == std::string_view::npos ? qualified : qualified.substr(lastScope + 2);
}

}  // namespace game
