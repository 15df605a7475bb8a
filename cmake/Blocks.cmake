# Shared build rules: warnings, sanitizers and the helpers every folder uses.

add_library(blocks_options INTERFACE)
target_include_directories(blocks_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_options(blocks_options INTERFACE -Wall -Wextra)
if(BLOCKS_WERROR)
    target_compile_options(blocks_options INTERFACE -Werror)
endif()
if(BLOCKS_SANITIZE)
    set(_blocks_san -fsanitize=address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
    target_compile_options(blocks_options INTERFACE ${_blocks_san})
    target_link_options(blocks_options INTERFACE ${_blocks_san})
endif()

# blocks_library(<target> SOURCES ... [DEPS ...])
# One static library per folder; headers are included as "folder/sub/Header.h".
function(blocks_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_link_libraries(${target} PUBLIC blocks_options ${ARG_DEPS})
endfunction()

# blocks_test(<target> SOURCES ... [DEPS ...])
# A GoogleTest executable; each test case becomes its own CTest test.
function(blocks_test target)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE blocks_options test_support GTest::gmock_main
                                            ${ARG_DEPS})
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                         WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                         PROPERTIES ENVIRONMENT "BLOCKS_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# blocks_bench(<target> SOURCES ... [DEPS ...])
function(blocks_bench target)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE blocks_options benchmark::benchmark ${ARG_DEPS})
endfunction()
