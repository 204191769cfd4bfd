# Cross build of Qt itself for 64-bit Windows (scripts/qt-windows): the shared compilers,
# nothing linked statically (Qt's DLLs and the program share the compiler's runtime DLLs,
# which the package ships beside them).
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-compilers.cmake)
