foreach(package benchmark Bullet CLI11 fmt Freetype glm GTest nlohmann_json OpenAL SDL2 spdlog SQLiteCpp Threads yaml-cpp)
  find_package(${package} REQUIRED)
endforeach()
find_package(PkgConfig REQUIRED)
pkg_check_modules(Picture REQUIRED IMPORTED_TARGET glesv2 SDL2_image)
pkg_check_modules(SoundFile REQUIRED IMPORTED_TARGET sndfile)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(library Recast Detour DetourCrowd)
  find_library(${library}_LIBRARY ${library} REQUIRED)
endforeach()

# All that the platform layer hides from the game.
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(platform_libraries INTERFACE
  ${BULLET_LIBRARIES} ${DetourCrowd_LIBRARY} ${Detour_LIBRARY} ${Recast_LIBRARY} Freetype::Freetype
  nlohmann_json::nlohmann_json OpenAL::OpenAL PkgConfig::Picture PkgConfig::SoundFile SDL2::SDL2
  spdlog::spdlog SQLiteCpp yaml-cpp)
