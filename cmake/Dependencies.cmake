# Every library comes from the system; scripts/packages.txt names the Debian packages.

find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 x11 libpng libgif libjpeg glesv2 cairo libmpg123 libcurl zlib)
find_library(CHIPMUNK_LIBRARY chipmunk REQUIRED)
find_package(Threads REQUIRED)
