# The result grid control, its canvas and the cell painting of the main
# window's grid. Included from ui/CMakeLists.txt.
add_library(quindara_grid STATIC
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/string_grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../app/grid_drawing.cpp
)
target_include_directories(quindara_grid PUBLIC
  ${CMAKE_CURRENT_LIST_DIR}
  ${CMAKE_CURRENT_LIST_DIR}/../app
)
target_compile_definitions(quindara_grid PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
target_compile_options(quindara_grid PRIVATE -Wall -Wextra)
target_link_libraries(quindara_grid PUBLIC quindara_core gdi32 user32)
