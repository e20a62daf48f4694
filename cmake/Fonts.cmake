find_file(DISPLAY_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/comfortaa REQUIRED)
find_file(BODY_FONT Roboto-Medium.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/roboto/unhinted/RobotoTTF REQUIRED)

set_source_files_properties(src/platform/ui/text/Fonts.cpp PROPERTIES COMPILE_DEFINITIONS
  "TUMBLEYARD_DISPLAY_FONT=\"${DISPLAY_FONT}\";TUMBLEYARD_BODY_FONT=\"${BODY_FONT}\"")
