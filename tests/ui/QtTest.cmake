# kavrel_qt_test(<name> <library> [<extra source> ...])
# One Qt Test program: <name>.cpp of the calling folder (and the extra
# sources, headers for the IDE), linked to <library>, registered with ctest
# and run on the offscreen platform. The calling folder and tests/ui are on
# its include path, so the shared test helpers here are found by bare name.
function(kavrel_qt_test name library)
  add_executable(${name} ${name}.cpp ${ARGN})
  target_link_libraries(${name} PRIVATE ${library} Qt6::Test)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${KAVREL_UI_TESTS_DIR})
  kavrel_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
