/*
 * Orders names the way people count, so "map2" comes before "map10". Compare() cuts both names
 * into runs of digits and non-digits and compares them pair by pair: two digit runs by value,
 * other pairs as text. The first unequal pair decides.
 */
#include "game/house/AlphanumLightmapComparatorFast.h"

#include <cctype>

namespace game {
namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The maximal run of digits, or of non-digits, that starts at `at`.
std::string_view ChunkAt(std::string_view name, std::size_t at) {
    const bool digits = IsDigit(name[at]);
    std::size_t end = at + 1;
    while (end < name.size() && IsDigit(name[end]) == digits)
        ++end;
    return name.substr(at, end - at);
}

// Digit runs by value, without parsing: a run of any length never overflows.
int CompareNumbers(std::string_view a, std::string_view b) {
    // One digit is always kept, so "000" becomes "0" and not an empty run.
    while (a.size() > 1 && a.front() == '0')
        a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0')
        b.remove_prefix(1);
    // Without leading zeros the longer run is the larger number, and runs of equal length sort as
    // text just as they do by value.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int text = a.compare(b);
    return text < 0 ? -1 : (text > 0 ? 1 : 0);
}

}  // namespace

int AlphanumLightmapComparatorFast::Compare(const std::string_view* first,
                                            const std::string_view* second) {
    if (!first || !second)
        return 0;
    const std::string_view a = *first;
    const std::string_view b = *second;
    std::size_t atA = 0;
    std::size_t atB = 0;
    while (atA < a.size() && atB < b.size()) {
        const std::string_view chunkA = ChunkAt(a, atA);
        const std::string_view chunkB = ChunkAt(b, atB);
        atA += chunkA.size();
        atB += chunkB.size();
        int result = 0;
        if (IsDigit(chunkA.front()) && IsDigit(chunkB.front())) {
            result = CompareNumbers(chunkA, chunkB);
        } else {
            const int text = chunkA.compare(chunkB);
            result = text < 0 ? -1 : (text > 0 ? 1 : 0);
        }
        if (result != 0)
            return result;
    }
    // No pair differed, so total length decides: "a01" against "a1" gives 3 - 2 = 1. Only the sign
    // matters, as the result can go beyond -1 and 1.
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

}  // namespace game
