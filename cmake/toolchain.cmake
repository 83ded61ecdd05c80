# Language level, warnings, sanitizers and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(MORVANE_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
set(MORVANE_DEBUG_INFO "-g1" CACHE STRING "-g1 gives stack traces and builds fast; -g is for a debugger")
set(CMAKE_CXX_FLAGS_DEBUG ${MORVANE_DEBUG_INFO})
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Client and server walk the same paths, so float arithmetic must not be fused differently from build to build.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # When optimising, g++ 12 raises these falsely inside std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

# What every target of the game shares. The asset bakers stay outside it, so that they run at full speed.
add_library(morvane_options INTERFACE)
target_include_directories(morvane_options INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_compile_definitions(morvane_options INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
if(MORVANE_SANITIZE)
    target_compile_options(morvane_options INTERFACE
        -fsanitize=${MORVANE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(morvane_options INTERFACE -fsanitize=${MORVANE_SANITIZE})
    if(NOT MORVANE_SANITIZE MATCHES thread)
        # The sanitizers keep a record of every check and global, each with pointers: in a position-independent program
        # that is a relocation apiece, a third of each test program, all applied again whenever one starts. The thread
        # sanitizer of g++ 12 wants position-independent programs; the others do not mind.
        target_link_options(morvane_options INTERFACE -no-pie)
    endif()
    target_compile_definitions(morvane_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()

# The fuzz targets: clang only, never in the default build. Coverage is traced through every library they use.
option(MORVANE_FUZZ "Build the fuzz targets of fuzz/ (clang)" OFF)
if(MORVANE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "MORVANE_FUZZ needs clang++: use the fuzz preset")
    endif()
    # clang warns where g++ does not; the g++ build keeps the warnings honest.
    target_compile_options(morvane_options INTERFACE -fsanitize=fuzzer-no-link -g1 -Wno-error)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# A build under the sanitizers takes many gigabytes, and most of it would be there twice: every program takes the
# libraries whole. Thin archives name their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

