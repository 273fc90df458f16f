# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 in its POSIX-thread variant,
# which Qt's std::thread needs. Used for Qt itself and for Vantrelo.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VANTRELO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VANTRELO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VANTRELO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VANTRELO_MINGW_TRIPLE}-windres)

# Libraries and packages come from the MinGW tree or from the prefixes the build names
# (Qt for Windows); never from the Linux host.
set(CMAKE_FIND_ROOT_PATH /usr/${VANTRELO_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
