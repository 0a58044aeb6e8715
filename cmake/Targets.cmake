# The functions that the folders' CMakeLists.txt call. Files are found by glob, so adding one edits no list.

get_target_property(VZ_MOC Qt6::moc LOCATION)
find_file(VZ_QML_MACROS qqmlintegration.h HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS}/QtQmlIntegration" REQUIRED)
find_program(VZ_QML_REGISTRAR qmltyperegistrar HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" REQUIRED)
find_path(VZ_QT_METATYPES qt6quick_none_metatypes.json
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_ARCHDATA}/metatypes" "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBS}/metatypes"
    REQUIRED)

# A precompiled header that other targets reuse. Its bytes name the checkout, so the cache is given a digest of its
# inputs in their place.
function(vz_precompiled_header kind)
    set(target vz_${kind}_pch)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/empty.cpp" CONTENT "")
    add_library(${target} OBJECT "${PROJECT_BINARY_DIR}/empty.cpp")
    target_link_libraries(${target} PUBLIC ${ARGN})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/cmake")
    target_precompile_headers(${target} PRIVATE "<${kind}.pch.h>")
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")

    set(inputs "${kind} ${Qt6_VERSION} ${Boost_VERSION} ${fmt_VERSION} ${spdlog_VERSION} ${nlohmann_json_VERSION} ${GTest_VERSION}")
    file(GLOB headers "${PROJECT_SOURCE_DIR}/cmake/*.pch.h")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})
    foreach(header IN LISTS headers)
        file(SHA256 "${header}" digest)
        string(APPEND inputs " ${digest}")
    endforeach()
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum" CONTENT "${inputs}")
endfunction()

vz_precompiled_header(plain vz_plain_libraries)
vz_precompiled_header(qt vz_qt_libraries)
vz_precompiled_header(test vz_qt_libraries GTest::gmock)
target_include_directories(vz_test_pch PUBLIC "${PROJECT_SOURCE_DIR}/tests")

# Compiles TARGET with the libraries and the precompiled header of KIND: plain, qt or test.
function(vz_compile_as target kind)
    get_target_property(libraries vz_${kind}_pch LINK_LIBRARIES)
    target_link_libraries(${target} PUBLIC ${libraries})
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:vz_${kind}_pch,INTERFACE_INCLUDE_DIRECTORIES>)
    target_precompile_headers(${target} REUSE_FROM vz_${kind}_pch)
endfunction()

# Everything that a program needs to run the game.
add_library(vz_game INTERFACE)

# Makes the object library vz_<folder> of the calling top folder, one unit for each feature folder below it, and adds
# it to vz_game. NO_QT keeps Qt out of it; EXCEPT names feature folders that the caller builds itself.
function(vz_top_folder)
    cmake_parse_arguments(PARSE_ARGV 0 arg "NO_QT" "" "EXCEPT")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME top)
    set(root "${PROJECT_SOURCE_DIR}/src")

    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${root}" *.h *.cpp)
    set(features "")
    foreach(file IN LISTS files)
        cmake_path(GET file PARENT_PATH feature)
        list(APPEND features "${feature}")
        list(APPEND files_of_${feature} "${root}/${file}")
    endforeach()
    list(REMOVE_DUPLICATES features)
    list(TRANSFORM arg_EXCEPT PREPEND "${top}/")
    list(REMOVE_ITEM features "" ${arg_EXCEPT})

    add_library(vz_${top} OBJECT "${PROJECT_BINARY_DIR}/empty.cpp")
    foreach(feature IN LISTS features)
        string(REPLACE "/" "_" name "${feature}")
        set(unit "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
        string(SHA1 listing "${files_of_${feature}}")  # A removed file changes the command, which runs it again.
        add_custom_command(OUTPUT "${unit}" BYPRODUCTS "${unit}.metatypes" COMMENT "Gathering ${feature}" VERBATIM
            COMMAND "${CMAKE_COMMAND}" "-DSOURCE_ROOT=${root}" "-DFEATURE=${feature}" "-DOUTPUT=${unit}" "-DMOC=${VZ_MOC}"
                    "-DQML_MACROS=${VZ_QML_MACROS}" "-DLISTING=${listing}" -P "${PROJECT_SOURCE_DIR}/cmake/GenerateUnit.cmake"
            DEPENDS ${files_of_${feature}} "${PROJECT_SOURCE_DIR}/cmake/GenerateUnit.cmake")
        target_sources(vz_${top} PRIVATE "${unit}")
        if(NOT arg_NO_QT)
            set_property(GLOBAL APPEND PROPERTY VZ_QML_UNITS "${unit}")
        endif()
    endforeach()

    if(arg_NO_QT)
        vz_compile_as(vz_${top} plain)
    else()
        vz_compile_as(vz_${top} qt)
    endif()
    target_link_libraries(vz_game INTERFACE vz_${top} $<TARGET_OBJECTS:vz_${top}>)
endfunction()

function(vz_add_subdirectories folder)
    file(GLOB lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*/CMakeLists.txt")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH directory)
        add_subdirectory("${directory}")
    endforeach()
endfunction()

# Registers the QML types of every top folder with Qt's type registrar, in the module Vz, and writes its Vz.qmltypes
# into share/ for qmllint and qmlcachegen. Call it once every top folder has been added.
function(vz_qml_types)
    get_property(units GLOBAL PROPERTY VZ_QML_UNITS)
    list(TRANSFORM units APPEND ".metatypes" OUTPUT_VARIABLE listings)
    set(foreign "")
    foreach(module core gui qml qmlmodels quick quick3d quick3druntimerender network websockets opengl)
        list(APPEND foreign "${VZ_QT_METATYPES}/qt6${module}_none_metatypes.json")
    endforeach()
    list(JOIN foreign "," foreign)
    set(registrations "${PROJECT_BINARY_DIR}/qml_types.cpp")
    set(qmltypes "${PROJECT_BINARY_DIR}/share/qml/Vz/Vz.qmltypes")
    add_custom_command(OUTPUT "${registrations}" BYPRODUCTS "${qmltypes}" COMMENT "Registering the QML types" VERBATIM
        COMMAND "${CMAKE_COMMAND}" "-DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src" "-DLISTINGS=${listings}" "-DMOC=${VZ_MOC}"
                "-DREGISTRAR=${VZ_QML_REGISTRAR}"
                "-DFOREIGN=${foreign}" "-DOUTPUT=${registrations}" "-DQMLTYPES=${qmltypes}"
                -P "${PROJECT_SOURCE_DIR}/cmake/RegisterQml.cmake"
        DEPENDS ${units} "${PROJECT_SOURCE_DIR}/cmake/RegisterQml.cmake")
    add_library(vz_qml_types OBJECT "${registrations}")
    vz_compile_as(vz_qml_types qt)
    target_link_libraries(vz_game INTERFACE vz_qml_types $<TARGET_OBJECTS:vz_qml_types>)
endfunction()

# Lays out share/ beside bin/: the content and the QML module Vz, linked so that editing them needs no build.
function(vz_share_folder)
    set(share "${PROJECT_BINARY_DIR}/share")
    file(MAKE_DIRECTORY "${share}/qml/Vz")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/content" "${share}/content" SYMBOLIC)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src" "${share}/qml/Vz/src" SYMBOLIC)

    file(GLOB_RECURSE headers "${PROJECT_SOURCE_DIR}/src/*.h")
    list(TRANSFORM headers REPLACE ".*/(.*)\\.h$" "\\1")
    file(GLOB_RECURSE documents CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/src/*.qml")
    set(qmldir "module Vz\ntypeinfo Vz.qmltypes\ndepends QtQuick\ndepends QtQuick3D\n")
    foreach(document IN LISTS documents)
        cmake_path(GET document STEM name)
        file(STRINGS "${document}" singleton REGEX "^pragma Singleton" LIMIT_INPUT 512)
        if(singleton)
            string(APPEND qmldir "singleton ${name} 1.0 ${document}\n")
        elseif(NOT name IN_LIST headers)  # A scene named like a C++ type is loaded by name and must not hide it.
            string(APPEND qmldir "${name} 1.0 ${document}\n")
        endif()
    endforeach()
    file(CONFIGURE OUTPUT "${share}/qml/Vz/qmldir" CONTENT "${qmldir}")
endfunction()
