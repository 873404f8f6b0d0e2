# kavrel_qt_test(<name> <library> ...)
# One Qt Test program: <name>.cpp of the calling folder, linked to the
# libraries whose headers it includes, registered with ctest and run on the
# offscreen platform. The calling folder and tests/ui are on its include
# path, so the shared test helpers here are found by bare name.
function(kavrel_qt_test name)
  add_executable(${name} ${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} Qt6::Test)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${KAVREL_UI_TESTS_DIR})
  kavrel_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
