# Every outside library, from the Debian packages in scripts/packages.txt.

find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(GTest REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Qml Quick Quick3D Test WebSockets)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(Pictures REQUIRED IMPORTED_TARGET libwebp)

# What code without Qt may use.
add_library(vz_plain_libraries INTERFACE)
target_include_directories(vz_plain_libraries INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(vz_plain_libraries INTERFACE
    Boost::headers nlohmann_json::nlohmann_json fmt::fmt spdlog::spdlog OpenSSL::Crypto Threads::Threads)

# What the game's own code may use.
add_library(vz_qt_libraries INTERFACE)
target_link_libraries(vz_qt_libraries INTERFACE
    vz_plain_libraries Qt6::Quick Qt6::QuickPrivate Qt6::Quick3D Qt6::Network Qt6::WebSockets PkgConfig::Sound PkgConfig::Pictures)
target_compile_definitions(vz_qt_libraries INTERFACE QT_NO_DEBUG QT_NO_FOREACH)
