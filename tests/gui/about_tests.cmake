# The about box's tests: a Windows program run under Wine (its texts, and the
# box in a real window next to the real main window), and a script that runs
# the build-date generator for two SOURCE_DATE_EPOCH values. Included from
# tests/gui/CMakeLists.txt; needs the quindara_main_form and
# quindara_resources targets of app/.
add_executable(about_tests
  ${CMAKE_CURRENT_LIST_DIR}/about_text_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_tests.cpp
  $<TARGET_OBJECTS:quindara_resources>)
target_include_directories(about_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_features(about_tests PRIVATE cxx_std_20)
target_compile_definitions(about_tests PRIVATE UNICODE _UNICODE NOMINMAX)
target_compile_options(about_tests PRIVATE -Wall -Wextra)
target_link_libraries(about_tests PRIVATE quindara_main_form)
# One self-contained .exe: Wine finds no MinGW runtime DLLs.
target_link_options(about_tests PRIVATE -static)

# Runs natively (cmake -P); the expected days come from date(1), not from
# the generator.
add_test(NAME about_build_date
  COMMAND ${CMAKE_COMMAND} -DGENERATOR=${CMAKE_SOURCE_DIR}/app/build_date.cmake
          -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/about_build_date
          -P ${CMAKE_CURRENT_LIST_DIR}/about_build_date_test.cmake)
