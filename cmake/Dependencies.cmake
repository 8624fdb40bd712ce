find_package(Qt5 5.15 REQUIRED COMPONENTS Concurrent Core Gui Widgets Network Xml WebKitWidgets LinguistTools Test)
find_package(QuaZip-Qt5 REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(JsonCpp REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
