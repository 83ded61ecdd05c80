# How a folder becomes a target. Sources are found by pattern: a new file needs no entry anywhere.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")

# A build step runs a program that this build links through run-tool.sh, which says why:
#   COMMAND ${MORVANE_RUN_TOOL} $<TARGET_FILE:morvane-bake> bake ...
# The test BuildSteps.EveryToolGoesThroughRunTool fails a step that runs one by itself.
set(MORVANE_RUN_TOOL sh ${CMAKE_CURRENT_LIST_DIR}/run-tool.sh)

function(morvane_precompile name)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${name} PRIVATE morvane_options fmt::fmt)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <cstring> <deque> <filesystem> <functional> <map> <memory>
        <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

morvane_precompile(morvane_precompiled)
morvane_precompile(morvane_precompiled_hot)
target_compile_options(morvane_precompiled_hot PRIVATE $<$<CONFIG:Debug>:-O1>)

# morvane_library(<name> [HOT] FOLDERS <folder>... [EXCLUDE <regex>] [USES <target>...] [PRIVATE <target>...])
#
# HOT marks code that runs for every node or fish of every frame; it is optimised a little even for the tests.
function(morvane_library name)
    cmake_parse_arguments(arg "HOT" "EXCLUDE" "FOLDERS;USES;PRIVATE" ${ARGN})
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${name} PUBLIC morvane_options ${arg_USES} PRIVATE ${arg_PRIVATE})
    if(arg_HOT)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
        target_precompile_headers(${name} REUSE_FROM morvane_precompiled_hot)
    else()
        target_precompile_headers(${name} REUSE_FROM morvane_precompiled)
    endif()
endfunction()

# Scripts, prefab words and settings announce themselves from static objects that nothing refers to, so a program
# takes these libraries whole.
function(morvane_link_whole program)
    foreach(tier engine ui core net config platform models screens app)
        set_property(TARGET ${program} PROPERTY LINK_LIBRARY_OVERRIDE_morvane_${tier} WHOLE_ARCHIVE)
    endforeach()
endfunction()
