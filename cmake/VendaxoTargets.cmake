# Helpers every subsystem folder uses, so that all targets share one set of rules.

# A static library for one subsystem folder. Sources are given explicitly;
# the folder's parent is the include root, so code includes "web/Http.h".
function(vendaxo_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# A GoogleTest program, registered as one ctest entry (every Wine start costs
# time, so test cases are not split into entries). SERIAL for tests that must
# not share the screen or the cookie store with others.
function(vendaxo_add_test name)
  if(NOT VENDAXO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "SERIAL" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vendaxo_test_support GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  if(ARG_SERIAL)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()

# A program that measures and prints figures; built with the tests, never run by ctest.
function(vendaxo_add_benchmark name)
  if(NOT VENDAXO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vendaxo_test_support)
endfunction()
