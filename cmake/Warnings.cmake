# Headers of the standard and system libraries that most of our files include
# Precompiled per target with clang only: GCC's precompiled headers are 100 MB each and cost
# about what they save
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(pch_default ON)
else()
  set(pch_default OFF)
endif()
option(NOKTHAR_PCH "Precompile the common library headers per target" ${pch_default})
set(NOKTHAR_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <string> <string_view> <unordered_map> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <spdlog/spdlog.h>)

# Warnings for our own targets only; system headers stay quiet.
function(nokthar_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(NOKTHAR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      # GCC 12 reports these inside std::string once inlining goes deep (-O3, precompiled
      # headers): known false positives, kept as warnings so they cannot break a build
      target_compile_options(${target} PRIVATE -Wno-error=array-bounds -Wno-error=restrict
        -Wno-error=stringop-overflow -Wno-error=stringop-overread)
    endif()
  endif()
  target_include_directories(${target} PUBLIC ${NOKTHAR_ROOT})
  if(NOKTHAR_PCH)
    # The library headers almost every file reads, parsed once per target instead of per file
    target_link_libraries(${target} PRIVATE glm::glm spdlog::spdlog)
    target_precompile_headers(${target} PRIVATE ${NOKTHAR_PCH_HEADERS})
  endif()
endfunction()

# A module is one folder of sources built into one static library, so new folders need no edits
# elsewhere: nokthar_library(engine_storage DEPS engine_core PkgConfig::SQLITE3)
function(nokthar_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  nokthar_target(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# One test program per folder under tests/, discovered case by case by CTest. LABEL names the
# part a developer runs on its own (ctest -L scene): unit (the default), scene, autoplay, safety,
# render.
function(nokthar_test name)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no sources yet, skipped")
    return()
  endif()
  add_executable(${name} ${sources})
  nokthar_target(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  # Test files only drive the game's code: built with less optimisation they compile in about
  # half the time, while the libraries they call stay as the preset builds them
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O1> $<$<CONFIG:Debug>:-O0>)
  if(NOKTHAR_PCH)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>)
  endif()
  target_compile_definitions(${name} PRIVATE NOKTHAR_CONTENT_DIR="${NOKTHAR_CONTENT_DIR}")
  # The time-out only catches a hang: whole autoplayed rounds (the soak plays sixty) take many
  # minutes on a slow or busy machine, or in the sanitizer build.
  set(timeout 300)
  if(ARG_LABEL STREQUAL "autoplay")
    set(timeout 1800)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout} LABELS ${ARG_LABEL})
endfunction()

# Adds every direct subfolder that carries a CMakeLists.txt.
function(nokthar_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# One benchmark program per folder under bench/.
function(nokthar_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no sources yet, skipped")
    return()
  endif()
  add_executable(${name} ${sources})
  nokthar_target(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE NOKTHAR_CONTENT_DIR="${NOKTHAR_CONTENT_DIR}")
endfunction()
