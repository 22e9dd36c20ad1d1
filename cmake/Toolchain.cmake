set(GUSHMORE_ENGINE_OPTIMISATION -O2 CACHE STRING "Optimisation flags of the engine")
set(GUSHMORE_GAME_OPTIMISATION -O2 CACHE STRING "Optimisation flags of the platform and the game")
set(GUSHMORE_SANITIZERS "" CACHE STRING "Sanitizers to build with, such as address,undefined")

# g++ 12 sees overlapping copies in plain string concatenation, hence -Wno-restrict.
add_compile_options(-g1 -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -ffp-contract=off)

if(GUSHMORE_SANITIZERS)
  add_compile_options(-fsanitize=${GUSHMORE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${GUSHMORE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(GUSHMORE_COMMON_HEADERS
  <algorithm> <array> <cmath> <concepts> <coroutine> <cstdint> <cstring> <deque> <filesystem> <functional> <map>
  <memory> <numbers> <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <typeindex>
  <unordered_map> <utility> <variant> <vector>)

# Nearly every file of the game uses these, and they hardly ever change.
set(GUSHMORE_ENGINE_HEADERS
  <engine/animation/tween.h> <engine/base/event.h> <engine/base/format.h> <engine/content/template.h>
  <engine/scene/scenes.h> <engine/text/text.h> <engine/widgets/button.h> <engine/widgets/image.h>)
