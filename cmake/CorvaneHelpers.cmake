include(GoogleTest)

# corvane_library(NAME SOURCES ... LIBS ...): one library per subsystem layer.
function(corvane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# corvane_test(NAME [WIDGETS] SOURCES ... LIBS ...): one GoogleTest executable,
# each of its cases a CTest test named NAME.Suite.Case. WIDGETS gives it a
# QApplication (offscreen) instead of a QCoreApplication.
function(corvane_test name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  if(ARG_WIDGETS)
    set(test_main "${CMAKE_SOURCE_DIR}/tests/support/WidgetTestMain.cpp")
    list(APPEND ARG_LIBS Qt6::Widgets)
  else()
    set(test_main "${CMAKE_SOURCE_DIR}/tests/support/CoreTestMain.cpp")
  endif()
  add_executable(${name} ${ARG_SOURCES} ${test_main})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} corvane_testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    CORVANE_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    CORVANE_BUILD_PROGRAM_DIR="${CORVANE_PROGRAM_DIR}")
  # The Fenix programs the tests start (fakes and the real toolchain) get
  # SDL's dummy drivers: a game must not open a window on the tester's display.
  # One CTest test per case, so slow window tests spread over the cores. The
  # cases are listed when CTest runs, not at build time, so a sanitized build
  # never runs its binaries while linking.
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp"
      TIMEOUT 120)
endfunction()
