find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf SDL2_mixer sqlite3 pugixml libcurl libmd libpng libjpeg zlib)

add_library(dependencies INTERFACE)
target_link_libraries(dependencies INTERFACE
  PkgConfig::system Threads::Threads CLI11::CLI11 nlohmann_json::nlohmann_json spdlog::spdlog)
