# Turns content/ into what the programs load: <build>/content. No C++ target depends on a content file.

set(content_source "${PROJECT_SOURCE_DIR}/content")
set(content_output "${PROJECT_BINARY_DIR}/content")
set(content_tools "${CMAKE_CURRENT_LIST_DIR}")
set(art_scale 1.5)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)
find_file(GAME_FONT Lato-Black.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/lato lato lato-fonts TTF REQUIRED)

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS RELATIVE "${content_source}" "${content_source}/*")
list(FILTER content_files INCLUDE REGEX "\\.(svg|sox|xml|json|html)$")

set(content_products)
set(art_files)
foreach(name IN LISTS content_files)
  set(source "${content_source}/${name}")
  if(name MATCHES "^(art/.*)\\.svg$")
    set(product "${content_output}/${CMAKE_MATCH_1}.png")
    list(APPEND art_files "${source}")
    add_custom_command(OUTPUT "${product}" DEPENDS "${source}" COMMENT "Drawing ${name}" VERBATIM
                       COMMAND "${RSVG_CONVERT}" --zoom ${art_scale} --output "${product}" "${source}")
  elseif(name MATCHES "^(sounds/.*)\\.sox$")
    set(product "${content_output}/${CMAKE_MATCH_1}.wav")
    add_custom_command(OUTPUT "${product}" DEPENDS "${source}" "${content_tools}/make_sound.sh"
                       COMMENT "Recording ${name}" VERBATIM
                       COMMAND bash "${content_tools}/make_sound.sh" "${SOX}" "${source}" "${product}")
  else()
    set(product "${content_output}/${name}")
    add_custom_command(OUTPUT "${product}" DEPENDS "${source}" COMMENT "Copying ${name}" VERBATIM
                       COMMAND cp "${source}" "${product}")
  endif()
  list(APPEND content_products "${product}")
endforeach()

set(font "${content_output}/fonts/Lato-Black.ttf")
add_custom_command(OUTPUT "${font}" DEPENDS "${GAME_FONT}" COMMENT "Copying the font" VERBATIM
                   COMMAND cp "${GAME_FONT}" "${font}")

# The list is rewritten only when it changes, which is what renews the index after a picture is deleted.
set(art_list "${PROJECT_BINARY_DIR}/art-files.txt")
set(sprite_index "${content_output}/sprites.txt")
string(JOIN "\n" art_lines ${art_files})
file(CONFIGURE OUTPUT "${art_list}" CONTENT "@art_lines@\n" @ONLY)
add_custom_command(OUTPUT "${sprite_index}" DEPENDS ${art_files} "${art_list}" "${content_tools}/IndexSprites.cmake"
                   COMMENT "Indexing sprites" VERBATIM
                   COMMAND "${CMAKE_COMMAND}" "-DART=${content_source}/art" "-DLIST=${art_list}"
                           "-DINDEX=${sprite_index}" -P "${content_tools}/IndexSprites.cmake")
list(APPEND content_products "${font}" "${sprite_index}")

file(GLOB_RECURSE stale_products "${content_output}/*")
list(REMOVE_ITEM stale_products ${content_products})
if(stale_products)
  file(REMOVE ${stale_products})
endif()

add_custom_target(content ALL DEPENDS ${content_products})

install(DIRECTORY "${content_output}/" DESTINATION share/gushmore)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/gushmore.desktop" DESTINATION share/applications)
install(FILES "${content_source}/art/app/icon.svg" DESTINATION share/icons/hicolor/scalable/apps RENAME gushmore.svg)
