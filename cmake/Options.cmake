option(LANTERN_SANITIZE "Build the game and its tests with ASan and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# Every program lies beside assets/, which is how it finds them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The balance formulas rely on single-precision rounding after each operation: no fused multiply-add.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -Werror -ffp-contract=off)
# When it optimises, g++ 12 sees overlapping copies in plain std::string assignments.
add_compile_options($<$<CONFIG:Release>:-Wno-restrict>)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# What the game and its tests are built with; the asset tools do without.
add_library(game_options INTERFACE)
target_include_directories(game_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(LANTERN_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(game_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(game_options INTERFACE ${sanitizers})
endif()

# A static library of every source below `folder`, less those that match EXCLUDE.
function(add_folder_library name folder)
    cmake_parse_arguments(ARG "" "EXCLUDE" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    endif()
endfunction()
