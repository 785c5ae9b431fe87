# Language level, warnings, sanitizers, and what keeps the build quick.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ below 13 destroys a lambda's captures twice in a co_await expression. "
                      "Use clang 19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_PCH_INSTANTIATE_TEMPLATES ON)

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers -Wno-range-loop-construct)
add_compile_definitions(GLM_FORCE_CTOR_INIT)  # Vectors start at zero.

if(PLUCK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(PLUCK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/cached-compile ${PROJECT_SOURCE_DIR})
endif()

# Sets `out` to every source file below the given folders.
function(pluck_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE sources)
  list(TRANSFORM ARGN APPEND "/*.h" OUTPUT_VARIABLE headers)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${sources} ${headers})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Precompiles the third-party headers that nearly every file of `target` reads, and any others given.
function(pluck_precompile target)
  set(headers <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
              <optional> <set> <span> <string> <unordered_map> <variant> <vector>
              <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
  target_precompile_headers(${target} PRIVATE ${headers})
  # A precompiled header holds its own path. ccache hashes this list in its place, so that checkouts in
  # different folders share their objects.
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum
       CONTENT "${headers};${PLUCK_LIBRARY_VERSIONS}")
endfunction()

# Headers of our own that most of the game reads and that seldom change. Parsing them is most of a compile.
set(PLUCK_SETTLED_HEADERS
    <engine/animation/animator.h> <engine/content/json.h> <engine/ports/settings_store.h> <engine/tween/tweens.h>
    <core/services/game_actions_flags.h> <core/services/game_service_locator.h> <core/state/state_machine.h>
    <core/data/economy_item.h> <core/time/calendar.h> <ui/kit/kit.h>)
