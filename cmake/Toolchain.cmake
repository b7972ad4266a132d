# How everything is compiled.

option(LANTERNFALL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()

add_library(lanternfall_options INTERFACE)
# Frame counts depend on exact single-precision results, so multiplies and adds are never fused.
# Designated initialisers that leave fields to their defaults are the house style.
target_compile_options(lanternfall_options INTERFACE
    -Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
target_compile_definitions(lanternfall_options INTERFACE GLM_FORCE_CTOR_INIT)

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    target_link_options(lanternfall_options INTERFACE -fuse-ld=mold)
endif()

if(LANTERNFALL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(lanternfall_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(lanternfall_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(lanternfall_options INTERFACE ${sanitizers})
endif()

# Sets `result` to every C++ source below the given folders.
function(lanternfall_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
