set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Records are filled with designated initialisers, which leave the other fields at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Precompiles HEADER once for all targets that name it. CMake's own support writes absolute paths
# into the result, which would keep ccache from sharing objects between checkouts.
function(kerbside_precompile name header)
    set(folder ${PROJECT_BINARY_DIR}/precompiled)
    configure_file(${header} ${folder}/${name}.h COPYONLY)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    add_custom_command(OUTPUT ${folder}/${name}.h.gch
        COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${CMAKE_CXX_COMPILER} ${flags} ${ARGN} -std=c++20
                -DGLM_FORCE_CTOR_INIT -DFMT_SHARED -x c++-header -c precompiled/${name}.h
                -o precompiled/${name}.h.gch
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        DEPENDS ${folder}/${name}.h ${CMAKE_CXX_COMPILER}
        COMMENT "Precompiling ${name}.h")
    add_custom_target(precompile_${name} DEPENDS ${folder}/${name}.h.gch)
endfunction()

function(kerbside_use_precompiled target name)
    add_dependencies(${target} precompile_${name})
    target_compile_options(${target} PRIVATE
        -Winvalid-pch -Wno-error=invalid-pch "SHELL:-include precompiled/${name}.h")
endfunction()

kerbside_precompile(Common ${CMAKE_CURRENT_LIST_DIR}/Common.h)
