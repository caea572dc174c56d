# GoogleTest from Debian's sources, built with whichever toolchain is active.
if(NOT TRADER_FUZZ)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  if(WIN32)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  endif()
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  include(GoogleTest)
endif()

# Wine tests share one wineserver and prefix, the display, registry overrides
# and windows found by class, so they hold the resource lock "wine": a
# parallel ctest run (-j) runs them one at a time, beside the native and fuzz
# tests. trader_gtest gives the lock to the tests it discovers and, at the end
# of the folder, to the folder's other tests (add_test ones); a folder with
# Windows tests and no trader_gtest calls trader_lock_wine_tests_of_directory
# itself (tests/win/CMakeLists.txt checks that every folder did).
function(trader_lock_wine_tests_of_directory)
  get_property(scheduled DIRECTORY PROPERTY TRADER_WINE_LOCK_SCHEDULED)
  if(NOT scheduled)
    set_property(DIRECTORY PROPERTY TRADER_WINE_LOCK_SCHEDULED TRUE)
    cmake_language(DEFER CALL _trader_lock_wine_tests)
  endif()
endfunction()

function(_trader_lock_wine_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    set_property(TEST ${test} APPEND PROPERTY RESOURCE_LOCK wine)
  endforeach()
endfunction()

# trader_gtest(<target> SOURCES ... LIBS ... [TIMEOUT s] [LABELS ...])
# A GoogleTest executable whose cases become separate ctest entries. Windows
# ones are discovered and run through Wine (the toolchain's emulator).
function(trader_gtest target)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS;PROPERTIES" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 60)
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} gtest gtest_main)
  if(WIN32)
    set(prefix "win.")
  else()
    set(prefix "native.")
  endif()
  set(properties TIMEOUT ${ARG_TIMEOUT} ${ARG_PROPERTIES})
  if(WIN32)
    # ctest adds up the locks of repeated RESOURCE_LOCK entries.
    list(APPEND properties RESOURCE_LOCK wine)
    trader_lock_wine_tests_of_directory()
  endif()
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${target}
    TEST_PREFIX "${prefix}"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES ${properties})
endfunction()

# trader_script_test(<name> COMMAND ... [TIMEOUT s])
# A native test that is one command of its own rather than GoogleTest (for
# example the Python tests of a tool). The Windows build's ctest run takes in
# the native build's test files (tests/native/CMakeLists.txt lists them), so
# the test is also written into a file of its own to join that run.
function(trader_script_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "COMMAND" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 60)
  endif()
  add_test(NAME native.${name} COMMAND ${ARG_COMMAND})
  set_tests_properties(native.${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  set(words "")
  foreach(word IN LISTS ARG_COMMAND)
    string(APPEND words " [==[${word}]==]")
  endforeach()
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_script_include.cmake
       "add_test([==[native.${name}]==]${words})\n"
       "set_tests_properties([==[native.${name}]==] PROPERTIES TIMEOUT ${ARG_TIMEOUT})\n")
  set_property(GLOBAL APPEND PROPERTY TRADER_SCRIPT_TEST_FILES
               ${CMAKE_CURRENT_BINARY_DIR}/${name}_script_include.cmake)
endfunction()
