# Cross build for 64-bit Windows with Debian's mingw-w64 (the posix threads variant, which
# std::thread and std::mutex need). With the Qt for Windows that scripts/qt-windows makes,
# passed as TT_WINDOWS_QT, the window program and its tests are built too. Programs without
# Qt are linked statically (CMakeLists.txt); those with Qt share the compiler's runtime DLLs
# (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll) with Qt's DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TT_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TT_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TT_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TT_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TT_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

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
