# Each content/sounds/NAME.sounds makes the clips sounds/NAME/*, in the folder of built content beside the programs.
find_program(SOX sox REQUIRED)
find_program(ESPEAK_NG espeak-ng REQUIRED)

set(sound_maker ${PROJECT_SOURCE_DIR}/cmake/make-sounds.sh)
file(GLOB sound_recipes CONFIGURE_DEPENDS content/sounds/*.sounds)
foreach(recipes ${sound_recipes})
  cmake_path(GET recipes STEM name)
  set(folder built/sounds/${name})
  add_custom_command(OUTPUT ${folder}.made
    COMMAND ${sound_maker} ${recipes} ${folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${folder}.made
    DEPENDS ${recipes} ${sound_maker} content/sounds/instruments.sh
    COMMENT "Making the sounds of ${name}" VERBATIM)
  list(APPEND made_sounds ${folder}.made)
endforeach()
add_custom_target(sounds DEPENDS ${made_sounds})
