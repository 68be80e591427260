# The about box: its coded texts (with the build date written at every build)
# and the form. Included from app/CMakeLists.txt after the main window's
# library, which opens the box from its Info item.
set(QUINDARA_BUILD_DATE_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/build_date.cpp)
# Runs at every build so the date is the build's, not the configuration's;
# the script leaves the file alone while the text stays the same.
add_custom_target(quindara_build_date
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${QUINDARA_BUILD_DATE_SOURCE} -P ${CMAKE_CURRENT_LIST_DIR}/build_date.cmake
  BYPRODUCTS ${QUINDARA_BUILD_DATE_SOURCE}
  COMMENT "Writing the build date"
  VERBATIM)

add_library(quindara_about_texts STATIC ${CMAKE_CURRENT_LIST_DIR}/about_texts.cpp ${QUINDARA_BUILD_DATE_SOURCE})
add_dependencies(quindara_about_texts quindara_build_date)
target_include_directories(quindara_about_texts PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_options(quindara_about_texts PRIVATE -Wall -Wextra)
target_link_libraries(quindara_about_texts PUBLIC quindara_core)

add_library(quindara_about_form STATIC ${CMAKE_CURRENT_LIST_DIR}/about_form.cpp)
target_include_directories(quindara_about_form PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_options(quindara_about_form PRIVATE -Wall -Wextra)
target_link_libraries(quindara_about_form PUBLIC quindara_about_texts quindara_ui comctl32)

target_link_libraries(quindara_main_form PUBLIC quindara_about_form)
