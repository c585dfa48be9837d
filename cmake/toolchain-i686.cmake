# Cross-build for 32-bit Windows, the program's own target; built and linked only,
# because these machines cannot execute 32-bit code.
set(VENDAXO_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
