# Turns content/ into assets/ in the build tree. The packers under tools/ add their own steps.

set(CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(TOOLS_DIR ${PROJECT_SOURCE_DIR}/tools)
set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
set(SPRITE_LIST_DIR ${PROJECT_BINARY_DIR}/sprites)

if(DEFINED ENV{XDG_CACHE_HOME})
    set(cache_home $ENV{XDG_CACHE_HOME})
else()
    set(cache_home $ENV{HOME}/.cache)
endif()
set(LANTERN_ASSET_CACHE ${cache_home}/lantern-kitchen-build CACHE PATH
    "Rasterised pictures and rendered sounds by the hash of their source, shared by all build trees")

add_custom_target(assets ALL)

# One step of the `assets` target, as the target NAME; the other arguments are add_custom_command's.
function(add_asset_step name)
    cmake_parse_arguments(ARG "" "" "OUTPUT;COMMAND;DEPENDS" ${ARGN})
    add_custom_command(OUTPUT ${ARG_OUTPUT}
        COMMAND ${CMAKE_COMMAND} -E env LANTERN_ASSET_CACHE=${LANTERN_ASSET_CACHE} PYTHONDONTWRITEBYTECODE=1 ${ARG_COMMAND}
        DEPENDS ${ARG_DEPENDS} COMMENT "Making ${name}" VERBATIM)
    add_custom_target(${name} DEPENDS ${ARG_OUTPUT})
    add_dependencies(assets ${name})
endfunction()

# ART_FOLDERS: the atlases. The step sprites-FOLDER lists each one's pictures in SPRITE_LIST_DIR/FOLDER.json.
file(GLOB kit_sources CONFIGURE_DEPENDS ${CONTENT_DIR}/art/kit/*.py)
file(GLOB ART_FOLDERS CONFIGURE_DEPENDS RELATIVE ${CONTENT_DIR}/art ${CONTENT_DIR}/art/*)
list(FILTER ART_FOLDERS EXCLUDE REGEX "^(kit|__pycache__)$")
foreach(folder ${ART_FOLDERS})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CONTENT_DIR}/art/${folder}/*.py)
    if(folder STREQUAL loading) # It borrows the town's pictures and people.
        file(GLOB borrowed CONFIGURE_DEPENDS ${CONTENT_DIR}/art/scene/*.py ${CONTENT_DIR}/art/people/*.py)
        list(APPEND sources ${borrowed})
    endif()
    add_asset_step(sprites-${folder}
        OUTPUT ${SPRITE_LIST_DIR}/${folder}.json
        COMMAND ${Python3_EXECUTABLE} ${TOOLS_DIR}/draw_art.py list ${folder} ${SPRITE_LIST_DIR}/${folder}.json
        DEPENDS ${TOOLS_DIR}/draw_art.py ${kit_sources} ${sources})
endforeach()

file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CONTENT_DIR}/maps/* ${CONTENT_DIR}/art/scene/*.py)
add_asset_step(maps
    OUTPUT ${ASSET_DIR}/LevelMap/town01.json
    COMMAND ${Python3_EXECUTABLE} ${TOOLS_DIR}/draw_maps.py ${ASSET_DIR}/LevelMap
    DEPENDS ${TOOLS_DIR}/draw_maps.py ${kit_sources} ${sources})

file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CONTENT_DIR}/audio/*)
add_asset_step(audio
    OUTPUT ${ASSET_DIR}/audio/index.json
    COMMAND ${Python3_EXECUTABLE} ${TOOLS_DIR}/make_audio.py ${ASSET_DIR}/audio
    DEPENDS ${TOOLS_DIR}/make_audio.py ${sources})

# Copies a file of a system font package into assets/fonts.
function(add_font_file step source name)
    add_asset_step(${step}
        OUTPUT ${ASSET_DIR}/fonts/${name}
        COMMAND ${CMAKE_COMMAND} -E copy /usr/share/${source} ${ASSET_DIR}/fonts/${name}
        DEPENDS /usr/share/${source})
endfunction()
add_font_file(font-heavy fonts/opentype/mplus/Mplus2-ExtraBold.otf Mplus2-ExtraBold.otf)
add_font_file(font-bold fonts/opentype/mplus/Mplus2-Bold.otf Mplus2-Bold.otf)
add_font_file(font-brush fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf LXGWWenKai-Bold.ttf)
add_font_file(font-licence-mplus doc/fonts-mplus/copyright Mplus2-licence.txt)
add_font_file(font-licence-wenkai doc/fonts-lxgw-wenkai/copyright LXGWWenKai-licence.txt)
