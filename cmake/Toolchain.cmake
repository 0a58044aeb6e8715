# Language, warnings, linker and compiler cache: the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "SHELL:-Xclang -fno-pch-timestamp")
add_compile_options(-Wno-deprecated-declarations)  # This libstdc++ trips it itself, in std::stable_sort.
add_compile_options(-fPIC)
add_link_options(-fuse-ld=mold)

if(VZ_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

# Paths are hashed relative to the checkout, so one cache serves every work tree.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include-pch <PCH_FILE>)  # The default form hides a path from the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime,system_headers "${CCACHE}")
endif()
