# Cross build for 64-bit Windows with Debian's mingw-w64 (mingw-w64-compilers.cmake). With
# the Qt for Windows that scripts/qt-windows makes, passed as TT_WINDOWS_QT, the window
# program and its tests are built too. Programs without Qt are linked statically
# (CMakeLists.txt); those with Qt share the compiler's runtime DLLs (libstdc++-6.dll,
# libgcc_s_seh-1.dll, libwinpthread-1.dll) with Qt's DLLs.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-compilers.cmake)

if(TT_WINDOWS_QT)
  # Qt's target libraries from its own folder; moc, rcc, uic, lupdate and lrelease are the
  # host's, of the same version.
  list(APPEND CMAKE_FIND_ROOT_PATH ${TT_WINDOWS_QT})
  set(QT_HOST_PATH /usr CACHE PATH "Host Qt for the tools")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Host Qt's CMake files")
endif()

# Test programs that CMake itself would run go through Wine.
find_program(TT_WINE64 NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TT_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TT_WINE64})
endif()
