# What both Windows cross builds share: Debian's mingw-w64 compilers (the posix threads
# variant, which std::thread and std::mutex need) and where their target files are found.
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
