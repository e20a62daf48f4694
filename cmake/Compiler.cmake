set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Options are structs whose fields have defaults, so leaving some out is no mistake.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-math-errno)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
add_compile_definitions(GLM_FORCE_LEFT_HANDED)
add_link_options(-fuse-ld=mold)

# With these settings several checkouts share one cache.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
    CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

# Only headers from outside, so that no change of ours rebuilds everything.
function(precompile_headers target)
  set(headers <algorithm> <array> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
      <string> <unordered_map> <utility> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
  target_precompile_headers(${target} PRIVATE ${headers})
  # The compiled header differs from build to build; ccache goes by this summary of it instead.
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
       CONTENT "${headers} ${fmt_VERSION} ${glm_VERSION} ${GTest_VERSION}")
endfunction()
