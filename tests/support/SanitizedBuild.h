#pragma once

namespace testsupport {

// True in the sanitizer tree (NOKTHAR_SANITIZER_BUILD) or any build with AddressSanitizer. Such a
// build runs several times slower and keeps freed memory in its quarantine: tests that play long
// stretches of game play fewer rounds there, where more rounds prove nothing the optimised build
// does not, and leave resident-memory figures to the optimised build.
#if defined(NOKTHAR_SANITIZER_BUILD) || defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif
#else
inline constexpr bool kSanitizedBuild = false;
#endif

}  // namespace testsupport
